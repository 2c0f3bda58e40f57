#pragma once
// The knowledge engine's callback manager: subscriptions of subscribers to the events of one
// publisher, and their dispatch. A subscription holds no reference: it ends when the subscriber
// is destroyed (VYKCallbackManager::DropSubscriber, which the spec store calls for every feature
// that goes) or when its publisher's manager goes.
#include <vector>

#include "VYKBaseUnknown.h"

class VYKCallbackManager;

// The signature of a subscriber method: the event, the publisher, the notification sent, the
// client data given at subscription, and the manager that dispatches.
using VYKSubscriberMethod = void (*)(VYKBaseUnknown* subscriber, const char* event, VYKBaseUnknown* publisher,
                                     VYKBaseUnknown* notification, VYKBaseUnknown* clientData,
                                     VYKCallbackManager* manager);

class VYKExport VYKCallbackManager : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  // The manager of `publisher` (an identity, no reference held).
  explicit VYKCallbackManager(VYKBaseUnknown* publisher);

  // Journaled "VYKCallbackManager::AddSubscription" (publisher; event).
  void AddSubscription(VYKBaseUnknown* subscriber, const char* event, VYKSubscriberMethod method,
                       VYKBaseUnknown* clientData);
  // Ends every subscription of `subscriber` to this manager.
  void RemoveSubscriptionsOn(VYKBaseUnknown* subscriber);
  int SubscriptionCount() const { return static_cast<int>(_subscriptions.size()); }
  // Calls the method of every subscription to `event`, in subscription order; journaled
  // "VYKCallbackManager::DispatchCallbacks" (publisher; event). `clientData` is the
  // dispatcher's and only journaled; each method gets its own subscription's.
  void DispatchCallbacks(const char* event, VYKBaseUnknown* notification, VYKBaseUnknown* clientData);

  // Ends the subscriptions of `subscriber` (its identity object) on every manager.
  static void DropSubscriber(VYKBaseUnknown* subscriber);

 protected:
  ~VYKCallbackManager() override;

 private:
  struct Subscription {
    VYKBaseUnknown* subscriber;
    const char* event;  // the publisher's own event names live for the process
    VYKSubscriberMethod method;
    VYKBaseUnknown* clientData;
  };
  VYKBaseUnknown* _publisher;
  std::vector<Subscription> _subscriptions;
};
