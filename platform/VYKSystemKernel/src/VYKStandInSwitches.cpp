#include "VYKStandInSwitches.h"

namespace vykswitch {

Switches& Get() {
  static auto* switches = new Switches;  // read from any static destructor: never freed
  return *switches;
}

void Reset() { Get() = Switches(); }

}  // namespace vykswitch
