#pragma once
// Global entry points of the knowledge engine.
#include "VYKITypeDictionary.h"

class VYKExport VYKGlobalFunctions {
 public:
  VYKGlobalFunctions() = delete;
  // The process's type dictionary.
  static VYKITypeDictionary_var GetTypeDictionary();
};
