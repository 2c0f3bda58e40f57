#pragma once
// Asks the views that show a feature's tree to draw it again.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIRedrawEvent;

class VYKExport VYKIRedrawEvent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIRedrawEvent);

 public:
  // Journaled; the stand-in has no views, so a redraw is only recorded.
  virtual void Redraw() = 0;
};
VYKDeclareHandler(VYKIRedrawEvent);
