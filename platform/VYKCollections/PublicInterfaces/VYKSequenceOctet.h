#pragma once
// A sequence of octets with a maximum and a length, as the platform's linkable objects hand out
// identifiers; and the conversion of a 32-bit integer to the byte order the platform stores.
#include <cstdint>
#include <vector>

#include "VYKTypes.h"

class VYKExport _SEQUENCE_octet {
 public:
  _SEQUENCE_octet() = default;
  explicit _SEQUENCE_octet(unsigned long maximum) : _maximum(maximum) {}

  unsigned long maximum() const { return _maximum; }
  // Keeps the octets up to the new maximum.
  void maximum(unsigned long value) {
    _maximum = value;
    if (_octets.size() > value) _octets.resize(value);
  }
  unsigned long length() const { return static_cast<unsigned long>(_octets.size()); }
  // New octets are 0; a length beyond the maximum raises the maximum with it.
  void length(unsigned long value) {
    if (value > _maximum) _maximum = value;
    _octets.resize(value, 0);
  }
  // Places 0 to length() - 1; any other is a broken invariant.
  unsigned char& operator[](unsigned long i);
  unsigned char operator[](unsigned long i) const;

 private:
  unsigned long _maximum = 0;
  std::vector<unsigned char> _octets;
};

// Converts `value` in place to the stored byte order (little-endian); nothing on such a host.
VYKExport void WindowsFormat(std::int32_t& value);
