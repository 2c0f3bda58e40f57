#pragma once
// The surface-design settings of the session: what the user chose for the features the
// surface-design commands make. A session has them from its start; a host that runs without
// them closes them.
#include <map>
#include <string>

#include "VYKTypes.h"
#include "VYKUnicodeString.h"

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

  // The primary spacings of the 3D working support (X, Y, Z) at a model scale: a new array of
  // three doubles that the caller frees (delete[]), or null when the user has none. The
  // defaults are 100 at every scale. Journaled with the scale.
  double* GetWorkOnSupport3DPrimarySpacings(int scale) const;
  void SetWorkOnSupport3DPrimarySpacings(int scale, double x, double y, double z);
  // The axis labels of the 3D working support (X, Y, Z): a new array of three new strings; the
  // caller frees each string and the array (delete, delete[]). Null when the user has none.
  // The defaults are "X", "Y" and "Z". Journaled.
  VYKUnicodeString** GetWorkOnSupport3DLabels() const;
  void SetWorkOnSupport3DLabels(const VYKUnicodeString& x, const VYKUnicodeString& y, const VYKUnicodeString& z);
  // What a session whose user has no such settings answers: no array.
  void SetWorkOnSupport3DSpacingsMissing(bool missing);
  void SetWorkOnSupport3DLabelsMissing(bool missing);
  // Whether the feature tree shows a section's components: 1 yes (the default), 0 only its
  // child sections.
  int GetSectionComponentsVisibility() const { return _sectionComponentsVisibility; }
  void SetSectionComponentsVisibility(int visibility) { _sectionComponentsVisibility = visibility; }

 private:
  VYKHUXSettings() = default;
  int _inheritGPMode = 0;
  struct Spacings {
    double x, y, z;
  };
  std::map<int, Spacings> _spacings;  // by scale
  std::string _labels[3] = {"X", "Y", "Z"};
  bool _spacingsMissing = false, _labelsMissing = false;
  int _sectionComponentsVisibility = 1;
};
