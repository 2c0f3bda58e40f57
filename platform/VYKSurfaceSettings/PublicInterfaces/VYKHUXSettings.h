#pragma once
// The surface-design settings of the session: what the user chose for the features the
// surface-design commands make. A session has them from its start; a host that runs without
// them closes them.
#include "VYKTypes.h"

class VYKExport VYKHUXSettings {
 public:
  VYKHUXSettings(const VYKHUXSettings&) = delete;
  VYKHUXSettings& operator=(const VYKHUXSettings&) = delete;

  // The session's settings, or null once closed. They live for the session: not counted.
  static VYKHUXSettings* GetHUXSettings();
  // Closes the session's settings; opening them again gives the defaults.
  static void CloseHUXSettings();
  static void OpenHUXSettings();

  // Whether a transformed element inherits the graphic properties of its input: 0 no (the
  // default), 1 yes.
  int GetInheritGPMode() const;
  void SetInheritGPMode(int mode);

 private:
  VYKHUXSettings() = default;
  int _inheritGPMode = 0;
};
