#pragma once
// The knowledge-parameter behaviour of points, lines, circles, planes and the geometry of each
// dimension, served through ties of seven interfaces. The engine's adapter answers almost
// everything; this class gives the knowledge type of the feature's exact late type, and hands
// Rename, SetParmValue and ResetParm to the implementation object of the run-time library
// "VYKTezWireOperators" (looked up until found, then kept for the process). Without it those
// three do nothing and answer 0.
#include "VYKNukParmAdapter.h"

class VYKExport VYKTezNukParmExt : public VYKNukParmAdapter {
  VYKDeclareClass;

 public:
  VYKTezNukParmExt();
  static VYKBaseUnknown* CreateItself();

  // Called by the VYKINukParm tie.
  HRESULT Rename(const VYKUnicodeString& name);
  HRESULT SetParmValue(const VYKUnicodeString& value) override;
  HRESULT ResetParm(int keepRelation, int notify) override;
  // "Point" for "HUXZeroDim" and "HUXPoint", "Line", "Plane", "Circle", "Curve" ("HUXMonoDim"),
  // "Surface" ("HUXBiDim") and "VolumeGeo" ("HUXTriDim"), by the exact late type; empty for
  // any other, or when the dictionary lacks the type even after loading the knowledge
  // functions. The null-pointer error for a feature that is not a spec object.
  VYKINukType_var GetKnowledgeType() override;

 protected:
  ~VYKTezNukParmExt() override;
};

VYKExport VYKBaseUnknown* CreateTIEVYKINukMKSVYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateTIEVYKINukParmVYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateTIEVYKIZubPerfoVYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateTIEVYKIParmAsStoredVYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateTIEVYKIParmEventsVYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateTIEVYKIParmSelectorVYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateTIEVYKIParmVariableVYKTezNukParmExt(VYKBaseUnknown* extended, const IID& iid);
