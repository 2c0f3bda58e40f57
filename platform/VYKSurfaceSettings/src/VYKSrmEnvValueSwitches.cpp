// The surface-design switches read by name, and the sweep debug switch.
#include <cstdlib>
#include <cstring>

#include "VYKGetEnvValue.h"
#include "VYKSrmEnvValueManager.h"

int VYKSrmEnvValueManager::IsSurfacicVariableSet(const char* name, char** value) {
  if (value) *value = nullptr;
  char* text = nullptr;
  if (!name || VYKGetEnvValue(name, &text) != 0) return 0;
  const int set = text && std::strcmp(text, "0") != 0 ? 1 : 0;
  if (value)
    *value = text;
  else
    std::free(text);
  return set;
}

int VYKSrmEnvValueManager::DEBUG_SWEEPVAR() { return IsSurfacicVariableSet("DEBUG_SWEEPVAR"); }
