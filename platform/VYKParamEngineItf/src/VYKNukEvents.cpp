// The knowledge engine's events: callback managers, their subscriptions and dispatch.
#include <algorithm>
#include <set>
#include <string>

#include "VYKCallbackManager.h"
#include "VYKIParmEvents.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKParmNotification.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIParmEvents, VYKBaseUnknown)
VYKImplementClass(VYKCallbackManager, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")
VYKImplementClass(VYKParmNotification, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

namespace {

// Every live manager, so that a subscriber that goes is dropped from all of them.
std::set<VYKCallbackManager*>& LiveManagers() {
  static auto* managers = new std::set<VYKCallbackManager*>;
  return *managers;
}

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

}  // namespace

VYKCallbackManager::VYKCallbackManager(VYKBaseUnknown* publisher) : _publisher(publisher) {
  LiveManagers().insert(this);
}

VYKCallbackManager::~VYKCallbackManager() { LiveManagers().erase(this); }

void VYKCallbackManager::AddSubscription(VYKBaseUnknown* subscriber, const char* event, VYKSubscriberMethod method,
                                         VYKBaseUnknown* clientData) {
  VYK_OBSERVE("VYKCallbackManager::AddSubscription", NameOf(_publisher), event ? event : "");
  if (!subscriber || !event || !method) return;
  _subscriptions.push_back({subscriber->GetImpl(), event, method, clientData});
}

void VYKCallbackManager::RemoveSubscriptionsOn(VYKBaseUnknown* subscriber) {
  if (!subscriber) return;
  VYKBaseUnknown* identity = subscriber->GetImpl();
  std::erase_if(_subscriptions, [&](const Subscription& s) { return s.subscriber == identity; });
}

void VYKCallbackManager::DispatchCallbacks(const char* event, VYKBaseUnknown* notification,
                                           VYKBaseUnknown* clientData) {
  VYK_OBSERVE("VYKCallbackManager::DispatchCallbacks", NameOf(_publisher), event ? event : "",
              clientData == this ? std::string("the manager") : std::string("other"));
  if (!event) return;
  const std::string name = event;
  // A method may subscribe or drop subscribers: take the ones of now, and call each only while
  // it is still subscribed.
  const std::vector<Subscription> now = _subscriptions;
  struct Keep {  // a method may let the publisher, and so its manager, go
    VYKCallbackManager* m;
    ~Keep() { m->Release(); }
  } keep{this};
  AddRef();
  for (const Subscription& s : now) {
    if (name != s.event) continue;
    const bool still = std::any_of(_subscriptions.begin(), _subscriptions.end(), [&](const Subscription& t) {
      return t.subscriber == s.subscriber && t.method == s.method && t.clientData == s.clientData;
    });
    if (still) s.method(s.subscriber, event, _publisher, notification, s.clientData, this);
  }
}

void VYKCallbackManager::DropSubscriber(VYKBaseUnknown* subscriber) {
  // Called while the subscriber is destroyed: its identity is compared, never asked.
  for (VYKCallbackManager* m : LiveManagers())
    std::erase_if(m->_subscriptions, [&](const Subscription& s) { return s.subscriber == subscriber; });
}
