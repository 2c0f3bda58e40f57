#pragma once
// The delegation interface of the spec-object update between this library and the run-time
// implementation library VYKTezMecModImpl. Only an implementation library's create functions
// make objects of it; it is not entered in the class dictionary.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKITezSpecObject;

class VYKExport VYKITezSpecObject : public virtual VYKBaseUnknown {
 public:
  static const IID& ClassId();
  static const char* ClassName();
  static VYKMetaClass* MetaObject();
  VYKMetaClass* GetMetaObject() const override;

  VYKITezSpecObject();

  // The update of the feature that `extension` extends, in `domain`; the answer is the
  // spec-object update's.
  virtual int Update(VYKBaseUnknown* extension, VYKBaseUnknown_var domain) = 0;

 protected:
  ~VYKITezSpecObject() override;
};
