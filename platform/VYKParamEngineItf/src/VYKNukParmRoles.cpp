// The roles of a knowledge parameter, kept in its own attributes.
#include "VYKINukParm.h"
#include "VYKPlatformFeatureReads.h"

VYKUnicodeString VYKINukParm::Role(VYKBaseUnknown*) {
  VYKUnicodeString role;
  vykreads::String(GetImpl(), "Role", role);
  return role;
}

VYKUnicodeString VYKINukParm::InternalRole() {
  VYKUnicodeString role;
  vykreads::String(GetImpl(), "InternalRole", role);
  return role;
}
