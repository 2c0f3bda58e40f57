#pragma once
// A relation (formula) of the knowledge engine.
#include "VYKAttrKind.h"
#include "VYKListVal.h"
#include "VYKSmartPtr.h"
#include "VYKTypes.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKINukRelation;

// The engine's truth values, as its services take them.
struct VYKNuk {
  static constexpr VYKBoolean False = 0;
  static constexpr VYKBoolean True = 1;
};

class VYKExport VYKINukRelation : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukRelation);

 public:
  // Journaled. An active relation drives its output when evaluated; a new one is inactive.
  virtual HRESULT Activate(VYKBoolean active) = 0;
  virtual VYKBoolean IsActivated() = 0;
  // Journaled. An active formula whose body reads "a1*" followed by a number gives its output
  // the stored value of its first input times that number; any other body changes nothing.
  virtual HRESULT Evaluate(void* context) = 0;
  // What the relation was made with: its body, its inputs (empty places for inputs that are
  // gone) and its output (empty once gone). A relation holds neither its inputs nor its output.
  virtual VYKUnicodeString Body() = 0;
  virtual VYKListValVYKBaseUnknown_var Inputs() = 0;
  virtual VYKBaseUnknown_var Output() = 0;
};
VYKDeclareHandler(VYKINukRelation);
