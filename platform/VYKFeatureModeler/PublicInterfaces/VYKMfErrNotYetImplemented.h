#pragma once
// Raised by an operation that its class does not support (yet).
#include "VYKError.h"

class VYKExport VYKMfErrNotYetImplemented : public VYKError {
  VYKDeclareErrorKind(VYKMfErrNotYetImplemented);

 public:
  VYKMfErrNotYetImplemented();
};
