#pragma once
// Key set of the symbolic-group part of the feature modeler's catalog. This library holds no
// key of it; it only exports the class's assignment.
#include "VYKTypes.h"

class VYKExport VYKKeySetMechModSymbolicGroup {
 public:
  VYKKeySetMechModSymbolicGroup& operator=(const VYKKeySetMechModSymbolicGroup&);
};
