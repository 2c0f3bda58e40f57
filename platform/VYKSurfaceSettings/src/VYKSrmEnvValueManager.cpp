/*
 * Reduces one environment variable to 0 or 1, freeing the text it receives before returning.
 */
#include "VYKSrmEnvValueManager.h"

#include <cstdlib>
#include <cstring>

#include "VYKGetEnvValue.h"

int VYKSrmEnvValueManager::WYD_CXT_VISU_OFF() {
  char* value = nullptr;
  if (VYKGetEnvValue("WYD_CXT_VISU_OFF", &value) != 0) return 0;
  const int on = value && std::strcmp(value, "0") != 0 ? 1 : 0;
  std::free(value);
  return on;
}
