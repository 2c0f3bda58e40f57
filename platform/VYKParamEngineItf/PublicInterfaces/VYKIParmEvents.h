#pragma once
// The events of a knowledge parameter: the names of its events and the manager that
// dispatches them.
#include "VYKCallbackManager.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIParmEvents;

class VYKExport VYKIParmEvents : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIParmEvents);

 public:
  // Subscribes `subscriber` to `event` of this parameter.
  virtual void AddSubscription(VYKBaseUnknown* subscriber, const char* event, VYKSubscriberMethod method,
                               VYKBaseUnknown* clientData) = 0;
  virtual void RemoveSubscriptionsOn(VYKBaseUnknown* subscriber) = 0;
  // The parameter's manager (no reference given: it lives as long as the parameter); null when
  // the parameter has none.
  virtual VYKCallbackManager* GetCallbackManager() = 0;
  // Event names; they live for the process. An empty name: the parameter sends no such event.
  virtual const char* GetRenameNotification() = 0;
  virtual const char* GetChangeValueNotification() = 0;
  virtual const char* GetChangeVisuNotification() = 0;
  virtual const char* GetDeleteNotification() = 0;
  virtual void SendChangeVisuNotification() = 0;
  virtual void SendChangeValueNotification() = 0;
};
VYKDeclareHandler(VYKIParmEvents);
