#pragma once
// What a topology operator is run with: the software configuration of the feature it builds
// for (its algorithm levels). The record holds a reference to the configuration while it
// lives; it keeps no journal of the operation.
#include "VYKSoftwareConfiguration.h"
#include "VYKTypes.h"

class VYKExport VYKTopData {
 public:
  explicit VYKTopData(VYKSoftwareConfiguration* configuration = nullptr);
  ~VYKTopData();
  VYKTopData(const VYKTopData& other);
  VYKTopData& operator=(const VYKTopData& other);

  // No new reference; null when the record was made without one.
  VYKSoftwareConfiguration* GetSoftwareConfiguration() const { return _configuration; }

 private:
  VYKSoftwareConfiguration* _configuration;
};
