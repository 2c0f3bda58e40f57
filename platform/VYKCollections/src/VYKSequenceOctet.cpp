/*
 * Holds the bounds-checked octet access and the byte swap.
 */
#include "VYKSequenceOctet.h"

#include <bit>

#include "VYKFatalError.h"

unsigned char& _SEQUENCE_octet::operator[](unsigned long i) {
  VYKAssert(i < _octets.size());
  return _octets[i];
}

unsigned char _SEQUENCE_octet::operator[](unsigned long i) const {
  VYKAssert(i < _octets.size());
  return _octets[i];
}

void WindowsFormat(std::int32_t& value) {
  if constexpr (std::endian::native == std::endian::little) return;
  // Unsigned, so the right shifts bring in zeros: 0x01020304 becomes 0x04030201.
  const auto u = static_cast<std::uint32_t>(value);
  value = static_cast<std::int32_t>((u >> 24) | ((u >> 8) & 0xff00u) | ((u << 8) & 0xff0000u) | (u << 24));
}
