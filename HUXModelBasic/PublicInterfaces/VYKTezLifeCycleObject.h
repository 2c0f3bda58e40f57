#pragma once
// The removal of geometric features (LifeCycleObject). The shared removal shows again the
// inputs that the feature modified and that nothing else modifies (for a plain removal of a
// feature that is not a datum, outside a clip source and the data cleaner), sends the
// knowledge delete notification of the feature's parameter, then hands the feature to the
// feature modeler's removal. Unfold features first drop their graphic material; a working
// support that is the active one of its part's set first applies its remove mode (the set is
// made when the part has none).
#include "VYKMfLifeCycleObjectAdapter.h"

// The shared removal; no metaclass or registration of its own.
class VYKExport VYKTezLifeCycleObjectBase : public VYKMfLifeCycleObjectAdapter {
 public:
  VYKTezLifeCycleObjectBase();
  void remove(int context) override;

 protected:
  ~VYKTezLifeCycleObjectBase() override;

 private:
  void ShowUnmodifiedInputs();
  void SendDeleteNotification();
};

class VYKExport VYKTezLifeCyleObject : public VYKTezLifeCycleObjectBase {
  VYKDeclareClass;

 public:
  static VYKBaseUnknown* CreateItself();

 protected:
  ~VYKTezLifeCyleObject() override;
};

class VYKExport VYKTezLifeCycleObjectUnfold : public VYKTezLifeCycleObjectBase {
  VYKDeclareClass;

 public:
  static VYKBaseUnknown* CreateItself();
  void remove(int context) override;

 protected:
  ~VYKTezLifeCycleObjectUnfold() override;
};

class VYKExport VYKTezLifeCycleObjectWorkOnSupport : public VYKTezLifeCycleObjectBase {
  VYKDeclareClass;

 public:
  static VYKBaseUnknown* CreateItself();
  void remove(int context) override;

 protected:
  ~VYKTezLifeCycleObjectWorkOnSupport() override;
};

VYKExport VYKBaseUnknown* CreateBOALifeCycleObjectVYKTezLifeCyleObject(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateBOALifeCycleObjectVYKTezLifeCycleObjectUnfold(VYKBaseUnknown* extended, const IID& iid);
VYKExport VYKBaseUnknown* CreateBOALifeCycleObjectVYKTezLifeCycleObjectWorkOnSupport(VYKBaseUnknown* extended,
                                                                                     const IID& iid);
