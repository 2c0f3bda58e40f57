/*
 * Runs the clean-up that goes with the removal of a feature and registers three life-cycle
 * extensions that share it. The two specialised classes first do their own step, then call the
 * base removal. For context 0 that base shows the hidden inputs again and dispatches the delete
 * notification before handing over to the adapter. The extensions enter the class dictionary
 * through static objects, so registration happens when the static objects are initialised.
 */
#include "VYKTezLifeCycleObject.h"

#include <cstdint>

#include "VYKDataCleaner.h"
#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKIContainer.h"
#include "VYKIDocument.h"
#include "VYKIGraphicProperties.h"
#include "VYKIHUXGraphicMaterial.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKIHUXWorkingSupportSet.h"
#include "VYKIInputDescription.h"
#include "VYKILinkableObject.h"
#include "VYKIMMNotifier.h"
#include "VYKIMmiContextualManager.h"
#include "VYKIParmEvents.h"
#include "VYKISurfacicRemoveMode.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMecModServices.h"
#include "VYKMmrCacheInputDescriptionAdaptor.h"
#include "VYKNukValueServices.h"
#include "VYKParmDictionary.h"
#include "VYKParmNotification.h"
#include "VYKSpecIsClipSource.h"
#include "VYKSpecObjServices.h"
#include "VYKTezLibrary.h"

namespace {

// A datum carries 2 in the top field of "VisuGraph".
constexpr std::uint32_t kDatumTopField = 2;

// No reference: the document outlives the removal of its features.
VYKIDocument* DocumentOf(VYKBaseUnknown* object) {
  VYKILinkableObject_var linkable(object);
  return linkable ? linkable->GetDocument() : nullptr;
}

// Compares implementations rather than pointers, because two interface pointers may stand for one
// object. Two nulls count as equal, so a caller that needs a real object has to test for null
// itself.
bool SameObject(VYKBaseUnknown* a, VYKBaseUnknown* b) {
  if (!a || !b) return !a && !b;
  return a->GetImpl() == b->GetImpl();
}

// Whether the feature is a datum; the attribute-access query's platform errors are discarded.
bool IsADatum(VYKBaseUnknown* feature) {
  VYKISpecAttrAccess_var access;
  VYKTry { access = feature; }
  VYKCatch(VYKError, error) { error->Flush(); }
  VYKEndTry;
  if (!access) return false;
  VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomVisuGraph,
                                                                "VYKHybridShape", "HUXGeom", "VisuGraph", access);
  if (!key || !access->IsValuated(key)) return false;
  // The cast to unsigned keeps the shift below from copying a sign bit down. A value of 0x20000005
  // shifted by 28 gives 2, a datum, whatever its lower 28 bits hold.
  const auto value = static_cast<std::uint32_t>(access->GetInteger(key, 0));
  return (value >> 28) == kDatumTopField;
}

}  // namespace

VYKTezLifeCycleObjectBase::VYKTezLifeCycleObjectBase() = default;
VYKTezLifeCycleObjectBase::~VYKTezLifeCycleObjectBase() = default;

// The extra work is done for context 0 only, while the adapter's removal runs for every context.
// It comes last because the earlier steps still ask the feature for its inputs, document and
// events.
void VYKTezLifeCycleObjectBase::remove(int context) {
  if (context == 0) {
    VYKISpecObject_var feature(GetImpl());
    bool clean = false;
    if (feature) {
      VYKIContainer_var container = VYKIContainer_var::Adopt(feature->GetFeatContainer());
      // Stays false without a feature, for a clip source container or while the data cleaner runs.
      // The inputs then keep their display mode, but the delete notification is still attempted.
      clean = VYKSpecIsClipSource(container) == 0 && !VYKDataCleaner::IsRunning();
    }
    if (clean && !IsADatum(GetImpl())) ShowUnmodifiedInputs();
    SendDeleteNotification();
  }
  VYKMfLifeCycleObjectAdapter::remove(context);
}

// Puts back to display mode 1 those inputs that the feature modified and that no other test below
// rules out. It must run while the feature can still describe its inputs.
void VYKTezLifeCycleObjectBase::ShowUnmodifiedInputs() {
  VYKBaseUnknown* feature = GetImpl();
  VYKIInputDescription_var description(feature);
  if (!description) return;
  VYKIDocument* document = DocumentOf(feature);
  auto* cached = dynamic_cast<VYKMmrCacheInputDescriptionAdaptor*>(description.Get());
  // The cached description is reset before the inputs are listed, so that the list does not come
  // from an earlier state.
  if (cached && cached->IsAKindOf("VYKMmrCacheInputDescriptionAdaptor")) cached->ResetCache(2);

  VYKListValVYKBaseUnknown_var inputs;
  description->ListModifiedInputs(inputs);
  for (int i = 1; i <= inputs.Size(); ++i) {
    VYKBaseUnknown* input = inputs[i].Get();
    VYKISpecObject_var element(input ? input->GetImpl() : nullptr);
    if (!element) continue;
    // An input that is itself about to go, or whose contextual status is not 0, is left as it is.
    if (VYKSpecObjServices::WillBeRemoved(element)) continue;
    int contextual = 0;
    VYKIMmiContextualManager_var manager(element);
    if (manager) manager->ComputeContextualStatus(&contextual);
    if (contextual != 0) continue;
    VYKIGraphicProperties_var graphics(element);
    // Mode 1 is the value set below, so an input already in it needs neither a change nor a
    // notification.
    if (!graphics || graphics->GetDisplayMode() == 1) continue;
    // Inputs of another document are not touched. If neither object yields a document, the two
    // nulls compare equal and the input goes on.
    if (!SameObject(DocumentOf(element), document)) continue;

    VYKListValVYKBaseUnknown_var modifiers;
    VYKMecModServices::GetInverseModified(element, modifiers);
    // An input for which modifiers are still reported keeps its display mode; one such modifier is
    // enough.
    if (modifiers.Size() != 0) continue;
    graphics->SetDisplayMode(1);
    VYKIMMNotifier_var notifier(graphics);
    if (notifier) {
      // Tells the display side of the change; the notifier is optional, and the mode stays set
      // without it.
      int done = 0;
      notifier->NotifyModification(done);
    }
  }
}

// Dispatches the feature's own delete event to its callback manager. Nothing is sent when the
// feature has no parameter events, the event name is null or empty, events are switched off, or
// the relation factory is not yet initialised.
void VYKTezLifeCycleObjectBase::SendDeleteNotification() {
  VYKIParmEvents_var events(GetImpl());
  if (!events) return;
  // Released on every way out, a dispatch error included.
  struct Held {
    // Owns the reference obtained with new; the early return further down relies on the destructor
    // to give it back.
    VYKParmNotification* notification;
    ~Held() { notification->Release(); }
  } held{new VYKParmNotification(this)};
  const char* event = events->GetDeleteNotification();
  if (!event || !*event || !VYKNukValueServices::AreZUBUIEventsEnabled() ||
      !VYKParmDictionary::IsRelationFeatureFactoryInitialized())
    return;
  if (VYKCallbackManager* manager = events->GetCallbackManager())
    manager->DispatchCallbacks(event, held.notification, manager);
}

// ===== The three registered classes.

VYKImplementClass(VYKTezLifeCyleObject, 4, VYKMfLifeCycleObjectAdapter, "HUXGeom", VYKTezLibraryName)
VYKImplementClass(VYKTezLifeCycleObjectUnfold, 4, VYKMfLifeCycleObjectAdapter, "HUXUnfold", VYKTezLibraryName)
VYKImplementClass(VYKTezLifeCycleObjectWorkOnSupport, 4, VYKMfLifeCycleObjectAdapter, "HUXWSupport", VYKTezLibraryName)

VYKTezLifeCyleObject::~VYKTezLifeCyleObject() = default;
VYKBaseUnknown* VYKTezLifeCyleObject::CreateItself() { return new VYKTezLifeCyleObject; }

VYKTezLifeCycleObjectUnfold::~VYKTezLifeCycleObjectUnfold() = default;
VYKBaseUnknown* VYKTezLifeCycleObjectUnfold::CreateItself() { return new VYKTezLifeCycleObjectUnfold; }

// The graphic material is removed whatever the context, and before the base call, while the
// feature can still be asked for it.
void VYKTezLifeCycleObjectUnfold::remove(int context) {
  VYKIHUXGraphicMaterial_var material(GetImpl());
  if (material) material->RemoveGraphicMaterial();
  VYKTezLifeCycleObjectBase::remove(context);
}

VYKTezLifeCycleObjectWorkOnSupport::~VYKTezLifeCycleObjectWorkOnSupport() = default;
VYKBaseUnknown* VYKTezLifeCycleObjectWorkOnSupport::CreateItself() { return new VYKTezLifeCycleObjectWorkOnSupport; }

// If the support being removed is the active one of its container's set, its remove mode is
// applied first. A missing container, factory or set leaves the active support empty, and the base
// removal follows directly.
void VYKTezLifeCycleObjectWorkOnSupport::remove(int context) {
  VYKISpecObject_var feature(GetImpl());
  VYKIContainer_var container = VYKIContainer_var::Adopt(feature ? feature->GetFeatContainer() : nullptr);
  VYKIHUXWorkingSupportFactory_var factory(container);
  VYKISpecObject_var active;
  if (factory) {
    VYKIHUXWorkingSupportSet_var set = factory->GetWorkingSupportSet(1);
    if (set) active = set->GetActiveWorkingSupport();
  }
  // The test for an active support comes first because SameObject would answer true for two nulls.
  if (active && SameObject(active, GetImpl())) {
    VYKISurfacicRemoveMode_var removeMode(GetImpl());
    if (removeMode) removeMode->ApplyRemoveMode();
  }
  VYKTezLifeCycleObjectBase::remove(context);
}

// Makes, for one class, the creation function and the static dictionary entry that ties it to
// LifeCycleObject. The class name is pasted into both names, so each class can be registered once
// in this source.
#define HUX_LIFE_CYCLE_REGISTRATION(Class)                                                       \
  VYKBaseUnknown* CreateBOALifeCycleObject##Class(VYKBaseUnknown* extended, const IID& iid) {    \
    return ToCreateBOA(extended, nullptr, Class::MetaObject(), iid, Class::CreateItself);        \
  }                                                                                              \
  static VYKFillDictionary g_register##Class(Class::MetaObject(), LifeCycleObject::MetaObject(), \
                                             CreateBOALifeCycleObject##Class, nullptr, 1);
HUX_LIFE_CYCLE_REGISTRATION(VYKTezLifeCyleObject)
HUX_LIFE_CYCLE_REGISTRATION(VYKTezLifeCycleObjectUnfold)
HUX_LIFE_CYCLE_REGISTRATION(VYKTezLifeCycleObjectWorkOnSupport)
#undef HUX_LIFE_CYCLE_REGISTRATION
