#pragma once
// A knowledge parameter as a variable of rules: its knowledge type and how it is identified.
#include "VYKINukType.h"

extern VYKExport const IID IID_VYKIParmVariable;

class VYKExport VYKIParmVariable : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIParmVariable);

 public:
  virtual VYKINukType_var GetKnowledgeType() = 0;
  virtual VYKUnicodeString IdentifyParameter() = 0;
  virtual int IsVolatile() = 0;
};
VYKDeclareHandler(VYKIParmVariable);
