#include "VYKTestingSwitches.h"

#include "VYKStandInSwitches.h"

namespace vyktest {

namespace {
// The identity object of any interface of an object, as the stand-in compares them.
const void* Identity(VYKBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }
}  // namespace

// Resetting here as well gives the test default settings whatever ran before it.
StandInSwitches::StandInSwitches() { vykswitch::Reset(); }
StandInSwitches::~StandInSwitches() { vykswitch::Reset(); }

void StandInSwitches::SetZubUIEventsEnabled(bool on) { vykswitch::Get().zubUIEventsEnabled = on; }
void StandInSwitches::SetRelationFeatureFactoryInitialized(bool on) {
  vykswitch::Get().relationFeatureFactoryInitialized = on;
}
void StandInSwitches::SetFeatureDeleteEvent(const std::string& name) { vykswitch::Get().featureDeleteEvent = name; }
void StandInSwitches::SetFeatureParmsWithoutManager(bool on) { vykswitch::Get().featureParmsWithoutManager = on; }
void StandInSwitches::RemoveKnowledgeType(const std::string& type, bool loadedWithFunctions) {
  // The type is marked missing in both cases; the second set records whether loading the functions
  // brings it.
  vykswitch::Get().missingKnowledgeTypes.insert(type);
  if (loadedWithFunctions) vykswitch::Get().typesLoadedWithFunctions.insert(type);
}
void StandInSwitches::SetDataCleanerRunning(bool on) { vykswitch::Get().dataCleanerRunning = on; }
void StandInSwitches::SetClipSource(VYKBaseUnknown* container) {
  // Containers add up over calls. A bare address is stored, with no reference, so the caller keeps
  // the container alive.
  vykswitch::Get().clipSourceContainers.insert(Identity(container));
}
void StandInSwitches::SetBeingRemoved(VYKBaseUnknown* object) {
  vykswitch::Get().beingRemoved.insert(Identity(object));
}
void StandInSwitches::SetNewPartWithRefPlane(int answer) { vykswitch::Get().newPartWithRefPlane = answer; }
void StandInSwitches::SetIsVykback(int answer) { vykswitch::Get().isVykback = answer; }
void StandInSwitches::SetSettingsComponentMissing(bool missing) { vykswitch::Get().settingsComponentMissing = missing; }
void StandInSwitches::SetAxisSystemCreation(HRESULT status, int value) {
  // Status and value are set together, so each call replaces both.
  vykswitch::Get().axisSystemCreationStatus = status;
  vykswitch::Get().axisSystemCreation = value;
}
void StandInSwitches::SetWorkingSupportCreation(HRESULT status, int value) {
  vykswitch::Get().workingSupportCreationStatus = status;
  vykswitch::Get().workingSupportCreation = value;
}

}  // namespace vyktest
