#pragma once
// The base of spec-object extensions: an extension of a feature, made by the class dictionary.
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"

class VYKExport VYKSpecObjectExt : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  VYKSpecObjectExt();

 protected:
  ~VYKSpecObjectExt() override;
};
