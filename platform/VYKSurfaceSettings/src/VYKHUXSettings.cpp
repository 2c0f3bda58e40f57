#include "VYKHUXSettings.h"

#include <memory>
#include <string>

#include "VYKPlatformHooks.h"

namespace {
struct Session {
  std::unique_ptr<VYKHUXSettings> settings;
  bool open = true;
};
Session& S() {
  static auto* s = new Session;  // lives for the process, like the session
  return *s;
}
}  // namespace

VYKHUXSettings* VYKHUXSettings::GetHUXSettings() {
  VYK_OBSERVE("VYKHUXSettings::GetHUXSettings", "");
  Session& s = S();
  if (!s.open) return nullptr;
  if (!s.settings) s.settings.reset(new VYKHUXSettings);
  return s.settings.get();
}

void VYKHUXSettings::CloseHUXSettings() {
  S().open = false;
  S().settings.reset();
}

void VYKHUXSettings::OpenHUXSettings() { S().open = true; }

int VYKHUXSettings::GetInheritGPMode() const {
  VYK_OBSERVE("VYKHUXSettings::GetInheritGPMode", "");
  return _inheritGPMode;
}

void VYKHUXSettings::SetInheritGPMode(int mode) {
  VYK_OBSERVE("VYKHUXSettings::SetInheritGPMode", "", std::to_string(mode));
  _inheritGPMode = mode;
}
