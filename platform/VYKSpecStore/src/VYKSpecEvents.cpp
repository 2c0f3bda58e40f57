// The events side of every feature, and the store's answers about clips and removals.
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIParmEvents.h"
#include "VYKISpecEvents.h"
#include "VYKInterfaceLookup.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecFeatureTree.h"
#include "VYKSpecIsClipSource.h"
#include "VYKSpecObjServices.h"
#include "VYKStandInSwitches.h"

VYKImplementInterface(VYKISpecEvents, VYKBaseUnknown)

namespace {

// An extension of the feature: it goes with it, and its subscriptions with it.
class SpecEvents : public VYKISpecEvents {
  VYKDeclareClass;

 public:
  ~SpecEvents() override {
    if (_subscribed) VYKCallbackManager::DropSubscriber(_subscribed);
  }
  void AddSubscription(VYKBaseUnknown* publisher, const char* event, VYKSubscriberMethod method,
                       const char* interfaceName, VYKBaseUnknown* clientData) override {
    VYKISpecObject_var self(GetImpl());
    VYK_OBSERVE("VYKISpecEvents::AddSubscription", self ? self->GetName().ToStdString() : std::string(),
                event ? event : "", interfaceName ? interfaceName : "");
    VYKIParmEvents_var events(publisher);
    if (!events) return;
    VYKCallbackManager* manager = events->GetCallbackManager();
    if (!manager) return;
    // The subscriber is the feature, which must answer the interface of that name; methods get
    // its identity object and ask it for what they need.
    const IID* iid = interfaceName ? VYKFindInterfaceId(interfaceName) : nullptr;
    if (!iid || !VYKAnswersInterface(GetImpl(), *iid)) return;
    VYKBaseUnknown* subscriber = GetImpl();
    _subscribed = GetImpl();
    manager->AddSubscription(subscriber, event, method, clientData);
  }
  void RemoveSubscriptionsOn(VYKBaseUnknown* publisher) override {
    VYKIParmEvents_var events(publisher);
    VYKCallbackManager* manager = events ? events->GetCallbackManager() : nullptr;
    if (manager) manager->RemoveSubscriptionsOn(GetImpl());
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKISpecEvents>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKBaseUnknown* _subscribed = nullptr;  // the feature's identity once it subscribed
};
VYKImplementClass(SpecEvents, 2, VYKBaseUnknown, VYKSpecObjectLateType, "VYKSpecStore")
VYKFillDictionary g_registerSpecEvents(SpecEvents::MetaObject(), VYKISpecEvents::MetaObject(),
                                       &VYKCreateBOA<SpecEvents>);

const void* Identity(VYKBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

}  // namespace

int VYKSpecIsClipSource(VYKBaseUnknown* container) {
  return vykswitch::Get().clipSourceContainers.count(Identity(container)) ? 1 : 0;
}

int VYKSpecObjServices::WillBeRemoved(VYKBaseUnknown* object) {
  return vykswitch::Get().beingRemoved.count(Identity(object)) ? 1 : 0;
}
