#pragma once
// One attribute of one feature, as an object: what a scan of referencing attributes lists.
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKISpecAttribute;

class VYKExport VYKISpecAttribute : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecAttribute);

 public:
  // True when the attribute holds at least one feature.
  virtual VYKBoolean HasObjectValues() = 0;
  // The key type of the attribute (VYKISpecAttrKey::GetType): 25 for a list.
  virtual int GetType() = 0;
  virtual int GetListSize() = 0;
  // A new reference or null: index 0 for a single value, 1 to the size for a list.
  virtual VYKISpecObject* GetSpecObject(int index) = 0;
};
VYKDeclareHandler(VYKISpecAttribute);

#include "VYKListVal.h"
using VYKListValVYKISpecAttribute_var = VYKListVal<VYKISpecAttribute_var>;
