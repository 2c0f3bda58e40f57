#pragma once
// One change of behaviour of the software: an identifier and the level that brought it.
// Code keeps the older behaviour for features whose configuration holds a lower level.
// Constant-initialised, so a modification can be used from any start-up code.
#include "VYKTypes.h"

class VYKExport VYKSoftwareModification {
 public:
  constexpr VYKSoftwareModification(const char* identifier, int level) : _identifier(identifier), _level(level) {}
  const char* GetIdentifier() const { return _identifier; }
  int GetLevel() const { return _level; }

 private:
  const char* _identifier;
  int _level;
};
