/*
 * Keeps a HUXGeom feature in step with its activity parameter. RestoreActivity finds the parameter
 * behind the two activity keys and subscribes the feature to its value changes. From then on each
 * change runs OnActivityChange, which reads the current state from the mechanical properties,
 * updates flags and children, and then passes the state on. Without that subscription no change
 * reaches the callback.
 */
#include "VYKTezActivityRestore.h"

#include "VYKFillDictionary.h"
#include "VYKIDescendants.h"
#include "VYKIHUXActivityManagement.h"
#include "VYKIMMNotifier.h"
#include "VYKIMechanicalProperties.h"
#include "VYKIParmEvents.h"
#include "VYKISpecEvents.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKSrmNewLitMigr.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKTezActivityRestore, 4, VYKIMfActivityRestore, "HUXGeom", VYKTezLibraryName)

namespace {

// Each of the two helpers hands over its own static key slot. Sharing one slot would mix up the
// two attributes.
VYKISpecAttrKey* ActivityKey(VYKISpecAttrAccess* access) {
  return VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomActivity, "VYKHybridShape",
                                                "HUXGeom", "Activity", access);
}
VYKISpecAttrKey* Activity2Key(VYKISpecAttrAccess* access) {
  return VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomActivity2, "VYKHybridShape",
                                                "HUXGeom", "Activity2", access);
}

}  // namespace

VYKTezActivityRestore::VYKTezActivityRestore() = default;
VYKTezActivityRestore::~VYKTezActivityRestore() = default;
VYKBaseUnknown* VYKTezActivityRestore::CreateItself() { return new VYKTezActivityRestore; }

HRESULT VYKTezActivityRestore::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMfActivityRestore>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

void VYKTezActivityRestore::RestoreActivity() {
  VYKISpecAttrAccess_var access(GetImpl());
  VYKISpecAttrKey* activity = ActivityKey(access);
  VYKISpecAttrKey* activity2 = Activity2Key(access);
  VYKINukParm_var parm;
  // The parameter comes back through parm. If it stays unset there is nothing to listen to, and
  // the method ends without a subscription.
  VYKSrmNewLitMigr::GetNukParm(access, activity, activity2, parm, 1);
  if (!parm) return;

  VYKISpecObject_var feature(GetImpl());
  VYKIParmEvents_var events(parm);
  VYKISpecEvents_var subscriber(GetImpl());
  if (!events || !subscriber) return;
  // The client data is the feature's implementation; the subscription goes with the feature.
  subscriber->AddSubscription(events, events->GetChangeValueNotification(), &VYKTezActivityRestore::OnActivityChange,
                              "VYKISpecObject", GetImpl());
}

// Works only from its arguments: subscriber and client data both lead to the feature, so no member
// of this class is needed when the event fires.
void VYKTezActivityRestore::OnActivityChange(VYKBaseUnknown* subscriber, const char*, VYKBaseUnknown*, VYKBaseUnknown*,
                                             VYKBaseUnknown* clientData, VYKCallbackManager*) {
  // A subscriber without mechanical properties is treated as active, since the value falls back to
  // 0.
  VYKIMechanicalProperties_var properties(subscriber);
  const int inactivity = properties ? properties->IsInactive() : 0;

  // Both attributes are flagged only when the feature has become inactive; on reactivation their
  // flags are left as they are.
  if (inactivity != 0) {
    VYKISpecAttrAccess_var access(clientData);
    if (access) {
      if (VYKISpecAttrKey* key = ActivityKey(access)) access->SetAttrFlag(key, 1);
      if (VYKISpecAttrKey* key = Activity2Key(access)) access->SetAttrFlag(key, 1);
    }
  }

  // Runs in both directions: the BRep children are marked out of date whether the feature was
  // switched on or off, because either change affects their result.
  VYKIDescendants_var descendants(subscriber);
  if (descendants) {
    VYKListValVYKISpecObject_var children;
    descendants->GetAllChildren("VYKIMfBRep", children);
    for (int i = 1; i <= children.Size(); ++i) {
      VYKISpecObject_var child(children[i]);
      if (child) child->SetUpToDate(0);
    }
  }

  // The two receivers take opposite senses. For an inactive feature with value 1 the notifier gets
  // 1 and the management gets 0; for an active one they get 0 and 1.
  VYKIMMNotifier_var notifier(clientData);
  if (notifier) notifier->NotifyActivityChange(inactivity);

  VYKIHUXActivityManagement_var management(clientData);
  if (management) management->SetActivity(inactivity == 0 ? 1 : 0);
}

VYKBaseUnknown* CreateBOAVYKIMfActivityRestoreVYKTezActivityRestore(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezActivityRestore::MetaObject(), iid, VYKTezActivityRestore::CreateItself);
}

static VYKFillDictionary g_registerActivityRestore(VYKTezActivityRestore::MetaObject(),
                                                   VYKIMfActivityRestore::MetaObject(),
                                                   CreateBOAVYKIMfActivityRestoreVYKTezActivityRestore, nullptr, 1);
