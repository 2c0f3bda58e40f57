#pragma once
// VYKISpecVisibleChild of this library's feature types: whether the feature tree shows a
// component (0 visible, 1 hidden, 2 transparent).
//   VYKTezSpecVisibleChild: the platform adapter's answer, unchanged.
//   VYKTez3DWorkingSupportVisibleChild: of what the adapter shows, hides the furtive grid's
//     local axis and the working support's geometric data and grid; shows the grid's planes.
//   VYKTezSpecVisibleChild2DViewSection: hides the section's three internal features.
#include "VYKISpecVisibleChild.h"
#include "VYKMetaClass.h"
#include "VYKTezSpecVisibleChildAdapter.h"

class VYKExport VYKTezSpecVisibleChild : public VYKTezSpecVisibleChildAdapter {
  VYKDeclareClass;

 public:
  VYKTezSpecVisibleChild();
  static VYKBaseUnknown* CreateItself();

 protected:
  ~VYKTezSpecVisibleChild() override;
};

class VYKExport VYKTez3DWorkingSupportVisibleChild : public VYKTezSpecVisibleChild {
  VYKDeclareClass;

 public:
  VYKTez3DWorkingSupportVisibleChild();
  static VYKBaseUnknown* CreateItself();
  HRESULT VisibilityChildStatus(VYKSpecVisibility visibility, const VYKBaseUnknown* child, int* status) override;

 protected:
  ~VYKTez3DWorkingSupportVisibleChild() override;
};

class VYKExport VYKTezSpecVisibleChild2DViewSection : public VYKISpecVisibleChild {
  VYKDeclareClass;

 public:
  VYKTezSpecVisibleChild2DViewSection();
  static VYKBaseUnknown* CreateItself();
  HRESULT VisibilityChildStatus(VYKSpecVisibility visibility, const VYKBaseUnknown* child, int* status) override;

 protected:
  ~VYKTezSpecVisibleChild2DViewSection() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKISpecVisibleChildVYKTezSpecVisibleChild(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateBOAVYKISpecVisibleChildVYKTez3DWorkingSupportVisibleChild(VYKBaseUnknown* extended,
                                                                                          const IID& iid);
VYKExport VYKBaseUnknown* CreateBOAVYKISpecVisibleChildVYKTezSpecVisibleChild2DViewSection(VYKBaseUnknown* extended,
                                                                                           const IID& iid);
