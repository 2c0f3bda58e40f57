#pragma once
// The projection of an element on a support.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXProject : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXProject);

 public:
  VYK_HUX_SETTERS_VYKIHUXProject(VYK_HUX_PURE_SETTER)
      // The support the element is projected on ("Support"); empty when unset.
      virtual VYKISpecObject_var GetSupport() = 0;
};
