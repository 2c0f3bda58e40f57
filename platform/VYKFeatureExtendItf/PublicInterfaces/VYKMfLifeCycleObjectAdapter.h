#pragma once
// The feature modeler's base of feature removal. Its remove takes the feature out of its father
// and its container, with the features it aggregates (journaled as "LifeCycleObject::remove").
// The platform registers it for every feature; a feature kind's own removal, registered on one
// of its types, is nearer and replaces it.
#include "LifeCycleObject.h"
#include "VYKMetaClass.h"

class VYKExport VYKMfLifeCycleObjectAdapter : public LifeCycleObject {
  VYKDeclareClass;

 public:
  VYKMfLifeCycleObjectAdapter();
  void remove(int mode) override;

 protected:
  ~VYKMfLifeCycleObjectAdapter() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
