#pragma once
// Services of connect curves: the library's software modification of the connect operator and
// a feature's level of it.
#include "VYKISpecObject.h"
#include "VYKSoftwareModification.h"

class VYKExport VYKTezConnectServices {
 public:
  VYKTezConnectServices() = delete;

  // {0bfcb929-0d18-4182-a7d2-2042761a9222}, level 2: connect curves built from level 2 keep a
  // stable orientation on their second curve.
  static const VYKSoftwareModification ModifHUXTopStableSpline;

  // E_FAIL, `level` untouched, for an empty feature; E_FAIL and -1 for a feature without a
  // software configuration; else S_OK and its level of ModifHUXTopStableSpline.
  static HRESULT GetConnectLevelModif(const VYKISpecObject_var& feature, short& level);
};
