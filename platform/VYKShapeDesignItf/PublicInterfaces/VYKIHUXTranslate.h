#pragma once
// The translation of an element.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXTranslate : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXTranslate);

 public:
  VYK_HUX_SETTERS_VYKIHUXTranslate(VYK_HUX_PURE_SETTER)
};
