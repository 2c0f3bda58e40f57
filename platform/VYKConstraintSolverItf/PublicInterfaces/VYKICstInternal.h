#pragma once
// The solver's side of a constraint: the bloc it is solved in.
#include "VYKIBloc.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKICstInternal;

class VYKExport VYKICstInternal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKICstInternal);

 public:
  // Empty when the constraint is in no bloc.
  virtual VYKIBloc_var GetBloc() = 0;
  // The parameter that holds the constraint's value (`mode` 1: the one shown); empty for a
  // constraint without a value, as an implementation that says nothing has.
  virtual VYKBaseUnknown_var GetValueParameter(int mode) {
    (void)mode;
    return nullptr;
  }
};
VYKDeclareHandler(VYKICstInternal);
