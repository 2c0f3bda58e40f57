#pragma once
// The notification that a feature's constraint display goes: built on the feature.
#include "VYKMetaClass.h"

class VYKExport VYKMuiRemoveConstraint : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  // `object` is an identity; no reference is held.
  explicit VYKMuiRemoveConstraint(VYKBaseUnknown* object) : _object(object) {}
  VYKBaseUnknown* GetObject() const { return _object; }

 protected:
  ~VYKMuiRemoveConstraint() override = default;

 private:
  VYKBaseUnknown* _object;
};
