// The part feature answers the redraw request of the feature tree.
#include "VYKFillDictionary.h"
#include "VYKIRedrawEvent.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIRedrawEvent, VYKBaseUnknown)

namespace {

// Holds no state of its own; the dictionary entry below ties its metaclass to the interface and to
// the function that creates it.
class RedrawEventExt : public VYKIRedrawEvent {
  VYKDeclareClass;

 public:
  void Redraw() override {
    // The name belongs to the extended object, so that object is asked for its feature interface;
    // if it has none, the redraw is still recorded, with an empty name.
    VYKISpecObject_var feature(GetImpl());
    VYK_OBSERVE("VYKIRedrawEvent::Redraw", feature ? feature->GetName().ToStdString() : std::string());
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIRedrawEvent>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(RedrawEventExt, 2, VYKBaseUnknown, "MechanicalPart", "VYKTreeNavigation")
VYKFillDictionary g_registerRedrawEventExt(RedrawEventExt::MetaObject(), VYKIRedrawEvent::MetaObject(),
                                           &VYKCreateBOA<RedrawEventExt>);

}  // namespace
