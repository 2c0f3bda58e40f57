/*
 * Reads the flag afresh from the shared switches on every call.
 */
#include "VYKDataCleaner.h"

#include "VYKStandInSwitches.h"

bool VYKDataCleaner::IsRunning() { return vykswitch::Get().dataCleanerRunning; }
