#pragma once
// VYKIUpgrade of geometric features ("HUXGeom"), served through a tie: in the upgrade's phase 2
// it repairs what older levels stored differently (loft and transformation field 16, the
// split flag of splits cutting a volume, the blend-corner flag, the connect curve's second
// orientation), brings the algorithm configurations of the feature (or of its inner kind) and of
// some of its components up to date, refreshes the dimension display, and warns once per
// deactivated feature (the warning's entry looked up once per process). Errors of listing the
// components are discarded; every other platform error reaches the caller, after what the
// upgrade holds is released.
#include "VYKIUpgrade.h"
#include "VYKMmUpgradeAdapter.h"

class VYKExport VYKTezUpgradeExt : public VYKMmUpgradeAdapter {
  VYKDeclareClass;

 public:
  VYKTezUpgradeExt();
  static VYKBaseUnknown* CreateItself();

  void Upgrade(VYKMmUpgradeContext* context);

 protected:
  ~VYKTezUpgradeExt() override;

 private:
  // S_OK when the container's dimension provider was handed to the feature's dimension display.
  HRESULT RefreshDimensionVisualization(VYKBaseUnknown* object);
};

VYKExport VYKBaseUnknown* CreateTIEVYKIUpgradeVYKTezUpgradeExt(VYKBaseUnknown* extended, const IID& iid);
