// Publishers and visitors of the knowledge engine.
#include "VYKFillDictionary.h"
#include "VYKIDimLiveEdition.h"
#include "VYKIParmPublisher.h"
#include "VYKISpecObject.h"
#include "VYKInterfaceLookup.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIDimLiveEdition, VYKBaseUnknown)
VYKImplementInterface(VYKINukVisitor, VYKBaseUnknown)
VYKImplementInterface(VYKIParmPublisher, VYKBaseUnknown)

namespace {

class StandardVisitor : public VYKINukVisitor {
  VYKDeclareClass;

 public:
  StandardVisitor(const IID& iid, VYKListValVYKBaseUnknown_var& collected) : _iid(iid), _collected(collected) {}
  HRESULT Visit(VYKBaseUnknown* object) override {
    if (VYKAnswersInterface(object, _iid)) _collected.Append(VYKBaseUnknown_var(object));
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukVisitor>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  IID _iid;
  VYKListValVYKBaseUnknown_var& _collected;
};
VYKImplementClass(StandardVisitor, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

// Depth first; `depth` bounds a walk through features that aggregate each other.
void Visit(VYKISpecObject* feature, VYKINukVisitor* visitor, bool recursive, int depth) {
  VYKListValVYKISpecObject_var* components = feature->ListComponents();
  for (int i = 1; i <= components->Size(); ++i) {
    visitor->Visit((*components)[i]);
    if (recursive && depth < 256) Visit((*components)[i], visitor, recursive, depth + 1);
  }
  delete components;
}

class PublisherExt : public VYKIParmPublisher {
  VYKDeclareClass;

 public:
  HRESULT VisitChildren(VYKINukVisitor* visitor, int recursive) override {
    VYKISpecObject_var self(GetImpl());
    VYK_OBSERVE("VYKIParmPublisher::VisitChildren", self->GetName().ToStdString(), std::to_string(recursive));
    if (!visitor) return E_FAIL;
    Visit(self, visitor, recursive != 0, 0);
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIParmPublisher>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(PublisherExt, 2, VYKBaseUnknown, "HUXGeom", "VYKParamEngineItf")
VYKFillDictionary g_registerPublisher(PublisherExt::MetaObject(), VYKIParmPublisher::MetaObject(),
                                      &VYKCreateBOA<PublisherExt>);

// Interfaces that callers find only by name have their metaclass from the start.
[[maybe_unused]] VYKMetaClass* g_dimLiveEditionMeta = VYKIDimLiveEdition::MetaObject();

}  // namespace

VYKINukVisitor* VYKNukCreateStandardVisitor(const IID& iid, VYKListValVYKBaseUnknown_var& collected) {
  return new StandardVisitor(iid, collected);
}
