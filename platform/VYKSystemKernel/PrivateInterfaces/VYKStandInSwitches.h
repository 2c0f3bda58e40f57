#pragma once
// The host's state that the stand-in answers from and that tests set (through the test
// support's vyktest::StandInSwitches): each answer a caller tests is a value here. The defaults
// are the usual host's.
#include <set>
#include <string>

#include "VYKTypes.h"

namespace vykswitch {

struct Switches {
  // Knowledge engine.
  bool zubUIEventsEnabled = true;
  bool relationFeatureFactoryInitialized = true;
  std::string featureDeleteEvent = "VYKParmDeleteNotification";
  bool featureParmsWithoutManager = false;
  // Knowledge types missing from the type dictionary, and which of them the load of the
  // knowledge-function library brings.
  std::set<std::string> missingKnowledgeTypes;
  std::set<std::string> typesLoadedWithFunctions;
  // Removal.
  bool dataCleanerRunning = false;
  std::set<const void*> clipSourceContainers;  // identities
  std::set<const void*> beingRemoved;          // identities
  // New part.
  int newPartWithRefPlane = 0;
  int isVykback = 0;
  bool settingsComponentMissing = false;
  HRESULT axisSystemCreationStatus = S_OK;
  int axisSystemCreation = 0;
  HRESULT workingSupportCreationStatus = S_OK;
  int workingSupportCreation = 0;
};

// Process-wide; reset to the defaults by the test support.
VYKExport Switches& Get();
VYKExport void Reset();

}  // namespace vykswitch
