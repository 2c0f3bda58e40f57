#pragma once
// The surface-design switches of the environment, read on every call.
#include "VYKTypes.h"

class VYKExport VYKSrmEnvValueManager {
 public:
  // Non-zero when the environment variable "WYD_CXT_VISU_OFF" is set to a value other than
  // "0": contextual features are not shown.
  static int WYD_CXT_VISU_OFF();
};
