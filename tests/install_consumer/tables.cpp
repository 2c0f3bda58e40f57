// A host program that reads the attribute tables through a host library of its own.
#include <cstdio>

#include "host_tables.h"

int main() {
  std::printf("behaviour: %s\nexposure: %s\n", BehaviorTableHead().c_str(), ExposedTableHead().c_str());
  return 0;
}
