#pragma once
// VYKIHUXFeatureType of geometric features ("HUXGeom"): the integer "FeatureType" and two
// 4-bit fields of the integer "VisuGraph", field 24 (bits 24 to 27) and field 16 (bits 16 to
// 19). Writing one field keeps every other bit of "VisuGraph", the datum mark of the top
// field among them.
#include "VYKIHUXFeatureType.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXFeatureTypeExt : public VYKIHUXFeatureType {
  VYKDeclareClass;

 public:
  VYKHUXFeatureTypeExt();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  // 0 when the feature has no attribute access or no value.
  HRESULT GetFeatureType(int& type) override;
  // Drops the feature's cached input description, marks a transformation whose type changes
  // (0 counting as 1) as needing an update, then stores `type` unless it is already stored.
  // E_FAIL when the feature has no attribute access.
  HRESULT SetFeatureType(int type) override;
  int GetVisuGraphField24() override;
  // Stores the low 4 bits of the absolute value of `value` (-3 stores 3, 17 stores 1, INT_MIN
  // stores 0).
  HRESULT SetVisuGraphField24(int value) override;
  int GetVisuGraphField16() override;
  // Stores the low 4 bits of `value` when it is below 8 (-1 stores 15), and 0 for 8 or more.
  HRESULT SetVisuGraphField16(int value) override;

 protected:
  ~VYKHUXFeatureTypeExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  int GetVisuGraphField(int shift);
  HRESULT SetVisuGraphField(int shift, int field);
};

VYKExport VYKBaseUnknown* CreateBOAVYKIHUXFeatureTypeVYKHUXFeatureTypeExt(VYKBaseUnknown* extended, const IID& iid);
