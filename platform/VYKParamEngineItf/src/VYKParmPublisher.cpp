// Publishers and visitors of the knowledge engine.
#include "VYKFillDictionary.h"
#include "VYKIDimLiveEdition.h"
#include "VYKIParmPublisher.h"
#include "VYKISpecObject.h"
#include "VYKInterfaceLookup.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKPlatformHooks.h"

// Walks the components of a feature and hands each to a visitor; the standard visitor collects
// those that answer a given interface. A caller makes that visitor with
// VYKNukCreateStandardVisitor over its own list, then passes it to VYKNukVisitPublished, which
// runs the walk, and finds the results in the list when it returns. The feature where the walk
// starts is not itself handed to the visitor.
VYKImplementInterface(VYKIDimLiveEdition, VYKBaseUnknown)
VYKImplementInterface(VYKINukVisitor, VYKBaseUnknown)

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
  // A reference to the caller's list, which must outlive the visitor; matches are added after what
  // it already holds.
  VYKListValVYKBaseUnknown_var& _collected;
};
VYKImplementClass(StandardVisitor, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

// Depth first; `depth` bounds a walk through features that aggregate each other.
void Visit(VYKISpecObject* feature, VYKINukVisitor* visitor, bool recursive, int depth) {
  VYKListValVYKISpecObject_var* components = feature->ListComponents();
  for (int i = 1; i <= components->Size(); ++i) {
    visitor->Visit((*components)[i]);
    // The walk starts at depth 0, and components found at depth 256 are still visited but not
    // entered, which makes at most 257 levels. No record of visited features is kept, so one
    // reached by two paths is visited twice.
    if (recursive && depth < 256) Visit((*components)[i], visitor, recursive, depth + 1);
  }
  delete components;
}

// Interfaces that callers find only by name have their metaclass from the start.
[[maybe_unused]] VYKMetaClass* g_dimLiveEditionMeta = VYKIDimLiveEdition::MetaObject();

}  // namespace

// What the geometric features' publisher visits (VYKIParmPublisher::VisitChildren).
HRESULT VYKNukVisitPublished(VYKBaseUnknown* publisher, VYKINukVisitor* visitor, int recursive) {
  VYKISpecObject_var self(publisher);
  VYK_OBSERVE("VYKIParmPublisher::VisitChildren", self ? self->GetName().ToStdString() : std::string(),
              std::to_string(recursive));
  if (!visitor || !self) return E_FAIL;
  Visit(self, visitor, recursive != 0, 0);
  return S_OK;
}

VYKINukVisitor* VYKNukCreateStandardVisitor(const IID& iid, VYKListValVYKBaseUnknown_var& collected) {
  return new StandardVisitor(iid, collected);
}
