// Every feature's display: its graphic properties, its notifier and its model events. Each
// call is journaled with the feature.
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIGraphicProperties.h"
#include "VYKIMMNotifier.h"
#include "VYKIModelEvents.h"
#include "VYKISpecObject.h"
#include "VYKMuiRemoveConstraint.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecFeatureTree.h"

// One extension object serves feature objects through three interfaces: display mode, modification
// notices and model events. The three dictionary entries at the end tie each interface to the same
// class and creator. Of what the calls bring, only the display mode is kept; the notices are
// journaled and answered with success.
VYKImplementInterface(VYKIGraphicProperties, VYKBaseUnknown)
VYKImplementInterface(VYKIMMNotifier, VYKBaseUnknown)
VYKImplementInterface(VYKIModelEvents, VYKBaseUnknown)
VYKImplementClass(VYKMuiRemoveConstraint, 1, VYKBaseUnknown, "VYKNull", "VYKVisualizationItf")

namespace {

// The name comes through VYKISpecObject, so an object that does not answer that interface is
// journaled as "(null)" too.
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string("(null)");
}

class FeatureDisplay : public VYKIGraphicProperties, public VYKIMMNotifier, public VYKIModelEvents {
  VYKDeclareClass;

 public:
  int GetDisplayMode() override { return _mode; }
  HRESULT SetDisplayMode(int mode) override {
    // Journaling comes before the assignment, so a fault raised by the journal call leaves the old
    // mode in place.
    VYK_OBSERVE("VYKIGraphicProperties::SetDisplayMode", NameOf(GetImpl()), std::to_string(mode));
    _mode = mode;
    return S_OK;
  }
  HRESULT NotifyModification(int& done) override {
    // `done` is journaled as the caller passed it and then overwritten with 1, so it needs a value
    // on entry.
    VYK_OBSERVE("VYKIMMNotifier::NotifyModification", NameOf(GetImpl()), std::to_string(done));
    done = 1;
    return S_OK;
  }
  HRESULT NotifyActivityChange(int inactivity) override {
    VYK_OBSERVE("VYKIMMNotifier::NotifyActivityChange", NameOf(GetImpl()), std::to_string(inactivity));
    return S_OK;
  }
  HRESULT Dispatch(VYKBaseUnknown* notification) override {
    VYK_OBSERVE("VYKIModelEvents::Dispatch", NameOf(GetImpl()),
                notification ? std::string(notification->IsA()) : std::string("(null)"));
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The extra parentheses keep SUCCEEDED, a macro, from splitting the template argument list at
    // its commas.
    if (SUCCEEDED((VYKAnswer<VYKIGraphicProperties, VYKIMMNotifier, VYKIModelEvents>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // The mode answered until SetDisplayMode is first called.
  int _mode = 1;
};
VYKImplementClass(FeatureDisplay, 2, VYKBaseUnknown, VYKSpecObjectLateType, "VYKVisualizationItf")
VYKFillDictionary g_registerGraphicProperties(FeatureDisplay::MetaObject(), VYKIGraphicProperties::MetaObject(),
                                              &VYKCreateBOA<FeatureDisplay>);
VYKFillDictionary g_registerNotifier(FeatureDisplay::MetaObject(), VYKIMMNotifier::MetaObject(),
                                     &VYKCreateBOA<FeatureDisplay>);
VYKFillDictionary g_registerModelEvents(FeatureDisplay::MetaObject(), VYKIModelEvents::MetaObject(),
                                        &VYKCreateBOA<FeatureDisplay>);

}  // namespace
