/*
 * Relies on the kind table for its setter list, each expanded as pure virtual.
 */
#pragma once
// A tweaked face.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXTweakFace : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXTweakFace);

 public:
  VYK_HUX_SETTERS_VYKIHUXTweakFace(VYK_HUX_PURE_SETTER)
};
