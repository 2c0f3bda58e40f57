/*
 * Answers from the process's switch state, read at each call.
 */
#include "VYKMmrLevelManagerGen2.h"

#include "VYKStandInSwitches.h"

int VYKMmrLevelManagerGen2::NEW_PART_WITH_REFPLANE() { return vykswitch::Get().newPartWithRefPlane; }
