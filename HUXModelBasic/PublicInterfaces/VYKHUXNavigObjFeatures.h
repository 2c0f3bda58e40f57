#pragma once
// VYKINavigateObject of the feature types whose tree entries differ from the geometric
// features' rule: 2D view thicknesses, drafts, lofts (and blend corners, tool paths),
// sections, sweep sketches, symbolic group results, working supports and their sets.
#include "VYKHUXNavigObjHUXGeom.h"

// The optional parameter (when visible), the common one, then the thickness parameters in
// ascending order of the number their role ends with; always a list.
class VYKExport VYKHUXNavigObj2DViewThickness : public VYKHUXNavigObjHUXGeom {
  VYKDeclareClass;

 public:
  VYKHUXNavigObj2DViewThickness();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObj2DViewThickness() override;

 private:
  // The number a thickness parameter's role ends with: after its last "."; without one,
  // between a single "#" and the last "#"; 0 when there is none.
  static int ThicknessNumber(const VYKUnicodeString& role);
  friend struct VYKHUXNavigObjProbe;  // the numbers are checked by the library's tests
};

// A draft's values: value 1 (one value for the draft) or each element's value (unless
// "PRT_HIDE_PARAMETERS" was defined at load), then value 2 when it has two; always a list.
class VYKExport VYKHUXNavigObjContextualFeat : public VYKHUXNavigObjHUXGeom {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjContextualFeat();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObjContextualFeat() override;
};

// A shape feature of a body whose father is no hybrid tool shows first the sketches and the
// geometric features (not bodies' shape features) it points to that are no context elements.
class VYKExport VYKHUXNavigObjHybridFeat : public VYKHUXNavigObjHUXGeom {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjHybridFeat();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObjHybridFeat() override;
};

// Served through a tie. A 2D view section hides its three inner features and every
// knowledge parameter; another section shows only its child sections when the settings say so.
// The alias alone as its text.
class VYKExport VYKHUXNavigObjSection : public VYKHUXNavigObjHUXGeom {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjSection();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKUnicodeString* GetIdentificators() override;
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObjSection() override;
};

// Shows at most the first of its two sketches among its "PRTSketch" children, unless the
// sweep debug switch is set.
class VYKExport VYKHUXNavigObjSweepSketch : public VYKHUXNavigObjHUXGeom {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjSweepSketch();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObjSweepSketch() override;
};

// The alias, followed by " (" the module of its first result ")" when that differs; no text
// without an alias.
class VYKExport VYKHUXNavigObjSymbolicGroupResult : public VYKHUXNavigObjHUXGeom {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjSymbolicGroupResult();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKUnicodeString* GetIdentificators() override;

 protected:
  ~VYKHUXNavigObjSymbolicGroupResult() override;
};

// Its support and grid (not B-Rep features), then its visible, not hidden parameters other
// than "Activity"; each once. The alias alone as its text.
class VYKExport VYKHUXNavigObjWSupport : public VYKINavigateObject {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjWSupport();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKUnicodeString* GetIdentificators() override;
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObjWSupport() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

// Its working supports, as the set gives them. The alias alone as its text.
class VYKExport VYKHUXNavigObjWSupportSet : public VYKINavigateObject {
  VYKDeclareClass;

 public:
  VYKHUXNavigObjWSupportSet();
  static VYKBaseUnknown* CreateItself();
  VYKListValVYKUnicodeString* GetIdentificators() override;
  VYKListValVYKBaseUnknown_var* GetChildren() override;

 protected:
  ~VYKHUXNavigObjWSupportSet() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

#define HUX_NAVIG_CREATE(Style, Class) \
  VYKExport VYKBaseUnknown* Create##Style##VYKINavigateObject##Class(VYKBaseUnknown* extended, const IID& iid);
HUX_NAVIG_CREATE(BOA, VYKHUXNavigObj2DViewThickness)
HUX_NAVIG_CREATE(BOA, VYKHUXNavigObjContextualFeat)
HUX_NAVIG_CREATE(BOA, VYKHUXNavigObjHybridFeat)
HUX_NAVIG_CREATE(TIE, VYKHUXNavigObjSection)
HUX_NAVIG_CREATE(BOA, VYKHUXNavigObjSweepSketch)
HUX_NAVIG_CREATE(BOA, VYKHUXNavigObjSymbolicGroupResult)
HUX_NAVIG_CREATE(BOA, VYKHUXNavigObjWSupport)
HUX_NAVIG_CREATE(BOA, VYKHUXNavigObjWSupportSet)
#undef HUX_NAVIG_CREATE
