#pragma once
// A draft ("HUXDraft"): its angle values and how they apply.
//
// Stand-in: read from the feature's "ValueMode", "ValueCount", "Angle" (value 1), "Angle2"
// (value 2) and "DraftElements", whose items hold their value in their own "Angle".
#include "VYKINukParm.h"
#include "VYKISpecObject.h"
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKIDraft;

class VYKExport VYKIDraft : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIDraft);

 public:
  // 0 one value for the whole draft, 1 one value per element.
  virtual int GetValueMode() = 0;
  // Value 1 or 2; empty for another index or an unset value.
  virtual VYKINukParm_var GetValue(int index) = 0;
  virtual int GetValueCount() = 0;
  // A new list (the caller deletes it) of the draft's elements.
  virtual VYKListValVYKISpecObject_var* ListDraftElements() = 0;
  virtual VYKINukParm_var GetElementValue(const VYKISpecObject_var& element) = 0;
};
VYKDeclareHandler(VYKIDraft);
