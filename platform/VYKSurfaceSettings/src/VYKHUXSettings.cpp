/*
 * Keeps one settings object for the session and hands out plain pointers to it. The object is
 * built on the first request while the session is open, and its getters return stored values or
 * freshly allocated copies. Closing destroys it, so pointers obtained earlier must not be used
 * afterwards. Reopening only sets a flag; the next request then builds a new object with default
 * values.
 */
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
  // The constructor is private, which rules out std::make_unique here.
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

double* VYKHUXSettings::GetWorkOnSupport3DPrimarySpacings(int scale) const {
  VYK_OBSERVE("VYKHUXSettings::GetWorkOnSupport3DPrimarySpacings", "", std::to_string(scale));
  if (_spacingsMissing) return nullptr;
  auto it = _spacings.find(scale);
  // A scale never set falls back to 100 on each axis: after setting only scale 5, asking for scale
  // 1 still gives 100, 100, 100.
  const Spacings s = it == _spacings.end() ? Spacings{100.0, 100.0, 100.0} : it->second;
  return new double[3]{s.x, s.y, s.z};
}

void VYKHUXSettings::SetWorkOnSupport3DPrimarySpacings(int scale, double x, double y, double z) {
  _spacings[scale] = {x, y, z};
}

VYKUnicodeString** VYKHUXSettings::GetWorkOnSupport3DLabels() const {
  VYK_OBSERVE("VYKHUXSettings::GetWorkOnSupport3DLabels", "");
  if (_labelsMissing) return nullptr;
  auto** labels = new VYKUnicodeString*[3];
  // Each string is a separate allocation, so later changes to the stored labels do not reach
  // arrays already handed out.
  for (int i = 0; i < 3; ++i) labels[i] = new VYKUnicodeString(_labels[i]);
  return labels;
}

void VYKHUXSettings::SetWorkOnSupport3DLabels(const VYKUnicodeString& x, const VYKUnicodeString& y,
                                              const VYKUnicodeString& z) {
  _labels[0] = x.ToStdString();
  _labels[1] = y.ToStdString();
  _labels[2] = z.ToStdString();
}

// The flag hides the stored spacings without erasing them; passing false makes them visible again.
void VYKHUXSettings::SetWorkOnSupport3DSpacingsMissing(bool missing) { _spacingsMissing = missing; }
void VYKHUXSettings::SetWorkOnSupport3DLabelsMissing(bool missing) { _labelsMissing = missing; }
