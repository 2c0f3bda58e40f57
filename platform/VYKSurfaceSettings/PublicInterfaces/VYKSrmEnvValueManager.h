#pragma once
// The surface-design switches of the environment, read on every call.
#include "VYKTypes.h"

class VYKExport VYKSrmEnvValueManager {
 public:
  // Non-zero when the environment variable "WYD_CXT_VISU_OFF" is set to a value other than
  // "0": contextual features are not shown.
  static int WYD_CXT_VISU_OFF();
  // Non-zero when the environment variable `name` is set to a value other than "0"; its text,
  // when `value` is not null, in *value (a malloc'd copy the caller frees, null when unset).
  static int IsSurfacicVariableSet(const char* name, char** value = nullptr);
  // Non-zero when "DEBUG_SWEEPVAR" is set: the sweeps show their inner sketches.
  static int DEBUG_SWEEPVAR();
};
