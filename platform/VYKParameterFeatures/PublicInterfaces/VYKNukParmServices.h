#pragma once
// The parameter services of features.
#include "VYKIContainer.h"
#include "VYKSmartPtr.h"

class VYKExport VYKNukParmServices {
 public:
  VYKNukParmServices() = delete;
  // Journaled: the root of the feature's local parameters. In the stand-in a feature of an open
  // document that publishes parameters (VYKIParmPublisher) is its own root; anything else has
  // none. The container is the real engine's.
  static VYKBaseUnknown_var GetLocalLiteralsRoot(const VYKBaseUnknown_var& feature, const VYKIContainer_var& container);
};
