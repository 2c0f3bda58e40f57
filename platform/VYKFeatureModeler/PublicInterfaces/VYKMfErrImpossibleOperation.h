#pragma once
// Raised by an operation that cannot be done on this object.
#include "VYKError.h"

class VYKExport VYKMfErrImpossibleOperation : public VYKError {
  VYKDeclareErrorKind(VYKMfErrImpossibleOperation);

 public:
  VYKMfErrImpossibleOperation();
};
