/*
 * Exposes the event side of a parameter through VYKIParmEvents while an object of class `T` does
 * the work. Subscribing, naming events and sending them all reach that same object through
 * `_impl`. The tie keeps no subscription list or event name itself.
 */
#pragma once
// The generated tie of VYKIParmEvents: forwards every operation to the class `T`.
#include "VYKFillDictionary.h"
#include "VYKIParmEvents.h"

template <class T>
class TIEVYKIParmEvents : public VYKTie<VYKIParmEvents, T> {
 public:
  using VYKTie<VYKIParmEvents, T>::VYKTie;
  // `event` is handed on as a bare pointer, not copied here, and VYKCallbackManager's
  // subscriptions also hold a bare pointer, so pass a name that outlives the subscription.
  void AddSubscription(VYKBaseUnknown* subscriber, const char* event, VYKSubscriberMethod method,
                       VYKBaseUnknown* clientData) override {
    this->_impl->AddSubscription(subscriber, event, method, clientData);
  }
  void RemoveSubscriptionsOn(VYKBaseUnknown* subscriber) override { this->_impl->RemoveSubscriptionsOn(subscriber); }
  VYKCallbackManager* GetCallbackManager() override { return this->_impl->GetCallbackManager(); }
  const char* GetRenameNotification() override { return this->_impl->GetRenameNotification(); }
  const char* GetChangeValueNotification() override { return this->_impl->GetChangeValueNotification(); }
  const char* GetChangeVisuNotification() override { return this->_impl->GetChangeVisuNotification(); }
  const char* GetDeleteNotification() override { return this->_impl->GetDeleteNotification(); }
  void SendChangeVisuNotification() override { this->_impl->SendChangeVisuNotification(); }
  void SendChangeValueNotification() override { this->_impl->SendChangeValueNotification(); }
};
