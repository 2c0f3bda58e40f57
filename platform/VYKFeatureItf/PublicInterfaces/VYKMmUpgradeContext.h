#pragma once
// The feature modeler's context of an upgrade: the phase it is in.
#include "VYKTypes.h"

class VYKExport VYKMmUpgradeContext {
 public:
  explicit VYKMmUpgradeContext(int phase) : _phase(phase) {}
  HRESULT GetUpgradePhase(int& phase) const {
    phase = _phase;
    return S_OK;
  }

 private:
  int _phase;
};
