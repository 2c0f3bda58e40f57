#pragma once
// Attribute access of a feature. Index 0 is the value itself; for a list attribute index 0
// appends on a setter, and 1 to the list's size reaches an element.
// Writing an attribute the feature does not have, or with the wrong kind, raises a platform
// error; reading an unvalued attribute gives 0, false, the empty text or null. IsValuated
// answers 0 for an attribute the feature does not have.
#include "VYKISpecAttrKey.h"
#include "VYKISpecObject.h"
#include "VYKListVal.h"
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKISpecAttrAccess;

class VYKExport VYKISpecAttrAccess : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecAttrAccess);

 public:
  // A new reference, or null when the feature has no such attribute.
  virtual VYKISpecAttrKey* GetAttrKey(const char* name) = 0;
  virtual void ListAttrKeys(VYKListValVYKISpecAttrKey_var& keys) = 0;
  virtual VYKAttrKind GetAttrKind(VYKISpecAttrKey* key) = 0;
  virtual VYKBoolean IsAttrList(VYKISpecAttrKey* key) = 0;
  virtual VYKBoolean IsValuated(VYKISpecAttrKey* key) = 0;
  virtual void UnsetValue(VYKISpecAttrKey* key) = 0;
  virtual int GetListSize(VYKISpecAttrKey* key) = 0;

  virtual int GetInteger(VYKISpecAttrKey* key, int index = 0) = 0;
  virtual void SetInteger(VYKISpecAttrKey* key, int value, int index = 0) = 0;
  virtual VYKBoolean GetBoolean(VYKISpecAttrKey* key, int index = 0) = 0;
  virtual void SetBoolean(VYKISpecAttrKey* key, VYKBoolean value, int index = 0) = 0;
  virtual double GetDouble(VYKISpecAttrKey* key, int index = 0) = 0;
  virtual void SetDouble(VYKISpecAttrKey* key, double value, int index = 0) = 0;
  virtual VYKUnicodeString GetString(VYKISpecAttrKey* key, int index = 0) = 0;
  virtual void SetString(VYKISpecAttrKey* key, const VYKUnicodeString& value, int index = 0) = 0;
  // A new reference, or null.
  virtual VYKISpecObject* GetSpecObject(VYKISpecAttrKey* key, int index = 0) = 0;
  virtual void SetSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value, int index = 0, VYKBoolean propagate = 0) = 0;
  // 0 when absent, else the 1-based position of `value` in the attribute.
  virtual int LocateSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value) = 0;

  virtual int GetAttrFlag(VYKISpecAttrKey* key) = 0;
  virtual void SetAttrFlag(VYKISpecAttrKey* key, int flag) = 0;

  // The values of a feature attribute from `index` (0: all of them) as a new list the caller
  // deletes; null for an attribute that holds no features or that the feature lacks.
  VYKListValVYKBaseUnknown_var* ListValues(VYKISpecAttrKey* key, int index = 0);
  // The features of the attribute that answer `iid`, in order, as a new list the caller
  // deletes (empty when none).
  VYKListValVYKISpecObject_var* ListSpecObjects(VYKISpecAttrKey* key, const IID& iid);
};
VYKDeclareHandler(VYKISpecAttrAccess);
