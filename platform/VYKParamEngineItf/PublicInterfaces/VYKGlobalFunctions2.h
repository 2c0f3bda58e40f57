#pragma once
// The knowledge engine's global services.
#include "VYKINukScalesServices.h"

class VYKExport VYKGlobalFunctions2 {
 public:
  // The session's scale services, no new reference: they live for the session and are not
  // counted among live objects. Null once closed.
  static VYKINukScalesServices* GetScalesServices();
  // Closes them (a session without scales); opening them again gives the normal scale.
  static void CloseScalesServices();
  static void OpenScalesServices();
};
