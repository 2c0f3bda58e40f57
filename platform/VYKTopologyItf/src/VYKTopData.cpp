/*
 * Keeps one reference on the configuration for each live record, null allowed.
 */
#include "VYKTopData.h"

VYKTopData::VYKTopData(VYKSoftwareConfiguration* configuration) : _configuration(configuration) {
  if (_configuration) _configuration->AddRef();
}

VYKTopData::~VYKTopData() {
  if (_configuration) _configuration->Release();
}

VYKTopData::VYKTopData(const VYKTopData& other) : VYKTopData(other._configuration) {}

VYKTopData& VYKTopData::operator=(const VYKTopData& other) {
  // Added before the release, so self-assignment cannot drop the last reference and leave a dead
  // pointer.
  if (other._configuration) other._configuration->AddRef();
  if (_configuration) _configuration->Release();
  _configuration = other._configuration;
  return *this;
}
