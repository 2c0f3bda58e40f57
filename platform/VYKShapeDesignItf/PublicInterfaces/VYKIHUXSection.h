#pragma once
// A section ("HUXSection"): its reference element ("SectionPlane").
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIHUXSection;

class VYKExport VYKIHUXSection : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSection);

 public:
  virtual VYKISpecObject_var GetReferenceElement() = 0;
};
VYKDeclareHandler(VYKIHUXSection);
