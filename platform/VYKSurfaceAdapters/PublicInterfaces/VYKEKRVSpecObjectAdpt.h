#pragma once
// The spec-object adapter with fast run: a 3D geometrical element whose update runs inside
// the fast-run bracket. Its bracket operations are journaled with the feature (and the error's
// message key for CloseFastRunError).
#include "VYKError.h"
#include "VYKMf3DGeometricalElement.h"

class VYKExport VYKEKRVSpecObjectAdpt : public VYKMf3DGeometricalElement {
  VYKDeclareClass;

 public:
  VYKEKRVSpecObjectAdpt();

  void InitFastRun();
  void CloseFastRun();
  // Closes the bracket after `error`; the error stays the caller's.
  void CloseFastRunError(VYKError* error);
  // The adapter's own update: InitFastRun, the mechanical feature's update, CloseFastRun.
  int Update(VYKBaseUnknown_var domain) override;

 protected:
  ~VYKEKRVSpecObjectAdpt() override;
};
