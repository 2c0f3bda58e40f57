#pragma once
// The events side of a feature: it subscribes to the events of a publisher. Its subscriptions
// end when it is destroyed.
#include "VYKCallbackManager.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISpecEvents;

class VYKExport VYKISpecEvents : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecEvents);

 public:
  // Subscribes this feature to `event` of `publisher`, which must answer VYKIParmEvents; the
  // feature must answer the interface named. Nothing is subscribed otherwise. The method gets
  // the feature's identity object as subscriber. Journaled.
  virtual void AddSubscription(VYKBaseUnknown* publisher, const char* event, VYKSubscriberMethod method,
                               const char* interfaceName, VYKBaseUnknown* clientData) = 0;
  // Ends this feature's subscriptions to `publisher`.
  virtual void RemoveSubscriptionsOn(VYKBaseUnknown* publisher) = 0;
};
VYKDeclareHandler(VYKISpecEvents);
