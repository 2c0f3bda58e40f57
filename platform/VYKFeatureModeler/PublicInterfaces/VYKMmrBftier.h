#pragma once
// The feature modeler's trace hook, called before a modeler error is raised.
#include "VYKTypes.h"

class VYKExport VYKMmrBftier {
 public:
  static void ZyvaMmrBftier(int code, const char* where, int line, const char* file);
};
