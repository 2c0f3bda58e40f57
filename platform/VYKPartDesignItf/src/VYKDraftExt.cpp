// The draft interface of drafts, read from their attributes.
#include "VYKFillDictionary.h"
#include "VYKIDraft.h"
#include "VYKPlatformFeatureReads.h"

// Answers VYKIDraft for "HUXDraft" features by reading their attributes on each call, so it keeps
// no state of its own and a changed attribute shows at the next call.
VYKImplementInterface(VYKIDraft, VYKBaseUnknown)

namespace {

class DraftExt : public VYKIDraft {
  VYKDeclareClass;

 public:
  int GetValueMode() override { return vykreads::Integer(GetImpl(), "ValueMode"); }
  VYKINukParm_var GetValue(int index) override {
    // Without this test, an index such as 3 would fall through to "Angle2" below.
    if (index != 1 && index != 2) return nullptr;
    return VYKINukParm_var(vykreads::Object(GetImpl(), index == 1 ? "Angle" : "Angle2"));
  }
  int GetValueCount() override { return vykreads::Integer(GetImpl(), "ValueCount"); }
  VYKListValVYKISpecObject_var* ListDraftElements() override {
    auto* elements = new VYKListValVYKISpecObject_var;
    vykreads::Objects(GetImpl(), "DraftElements", *elements);
    return elements;
  }
  VYKINukParm_var GetElementValue(const VYKISpecObject_var& element) override {
    // Read from the element, not from the draft, whose own "Angle" is value 1.
    return element ? VYKINukParm_var(vykreads::Object(element.Get(), "Angle")) : nullptr;
  }
  VYK_READS_ANSWER(VYKIDraft)
};
VYKImplementClass(DraftExt, 2, VYKBaseUnknown, "HUXDraft", "VYKPartDesignItf")
VYKFillDictionary g_draft(DraftExt::MetaObject(), VYKIDraft::MetaObject(), &VYKCreateBOA<DraftExt>);

}  // namespace
