#pragma once
// One attribute of a feature as the user-feature views list it: the feature and the key of
// its attribute.
#include "VYKISpecAttrKey.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"

class VYKExport VYKUdfAttributes : public virtual VYKBaseUnknown {
  VYKDeclareClass;

 public:
  VYKUdfAttributes(const VYKISpecObject_var& feature, const VYKISpecAttrKey_var& key);
  // The attribute's key (a new reference); E_FAIL, `key` null, when it has none.
  HRESULT GetAttrKey(VYKISpecAttrKey*& key);
  VYKISpecObject_var GetFeature() const { return _feature; }

 protected:
  ~VYKUdfAttributes() override;

 private:
  VYKISpecObject_var _feature;
  VYKISpecAttrKey_var _key;
};
