/*
 * Reads the flag from the shared switches afresh on each call.
 */
#include "VersionManagement.h"

#include "VYKStandInSwitches.h"

int VersionManagement::IsVykback() { return vykswitch::Get().isVykback; }
