#pragma once
// The host's state that the stand-in answers from, set by a test: the settings a behaviour
// varies. Every switch goes back to the host's default with the object.
#include <string>

#include "VYKBaseUnknown.h"

namespace vyktest {

class StandInSwitches {
 public:
  StandInSwitches();
  ~StandInSwitches();
  StandInSwitches(const StandInSwitches&) = delete;
  StandInSwitches& operator=(const StandInSwitches&) = delete;

  // Knowledge engine.
  void SetZubUIEventsEnabled(bool on);
  void SetRelationFeatureFactoryInitialized(bool on);
  // The delete event of feature parameters ("" sends none).
  void SetFeatureDeleteEvent(const std::string& name);
  void SetFeatureParmsWithoutManager(bool on);
  // The type dictionary lacks `type`; the load of "VYKHUXFenrixFunctions" brings it or not.
  void RemoveKnowledgeType(const std::string& type, bool loadedWithFunctions);
  // Removal.
  void SetDataCleanerRunning(bool on);
  void SetClipSource(VYKBaseUnknown* container);
  // The object is removed in the removal under way.
  void SetBeingRemoved(VYKBaseUnknown* object);
  // New part.
  void SetNewPartWithRefPlane(int answer);
  void SetIsVykback(int answer);
  void SetSettingsComponentMissing(bool missing);
  void SetAxisSystemCreation(HRESULT status, int value);
  void SetWorkingSupportCreation(HRESULT status, int value);
};

}  // namespace vyktest
