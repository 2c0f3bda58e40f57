// The direct children of the features of the catalogs' root types: what they aggregate, in
// attribute order and list order inside one attribute. A registration on a nearer type (the
// part's own) beats this one.
#include "VYKFillDictionary.h"
#include "VYKIDescendants.h"
#include "VYKInterfaceLookup.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecStoreInternals.h"

// GetPosition is implemented once for the interface, while the virtual GetDirectChildren it calls
// comes from the class that answers for the feature, so positions follow that class's order.
VYKImplementInterface(VYKIDescendants, VYKBaseUnknown)

int VYKIDescendants::GetPosition(VYKISpecObject* child) {
  // Positions start at 1, which leaves 0 to mean a null child or one that is not among the direct
  // children.
  if (!child) return 0;
  VYKISpecObject::MetaObject();  // known by name from now on
  VYKListValVYKISpecObject_var children;
  GetDirectChildren(VYKISpecObject::ClassName(), children);
  for (int i = 1; i <= children.Size(); ++i)
    if (children[i]->GetImpl() == child->GetImpl()) return i;
  return 0;
}

namespace {

class FeatureDescendants : public VYKIDescendants {
  VYKDeclareClass;

 public:
  // Matching components are appended and the list is not cleared first; an unknown interface name
  // leaves it untouched. Filtering shifts places: if only the second and third of three components
  // answer the interface, the second is appended first.
  void GetDirectChildren(const char* interfaceName, VYKListValVYKISpecObject_var& children) override {
    const IID* iid = VYKFindInterfaceId(interfaceName);
    VYKISpecObject_var self(GetImpl());
    if (!iid || !self) return;
    // The caller owns this list, hence the delete below.
    VYKListValVYKISpecObject_var* components = self->ListComponents();
    for (int i = 1; i <= components->Size(); ++i)
      if (VYKAnswersInterface((*components)[i], *iid)) children.Append((*components)[i]);
    delete components;
  }

  // The walk also goes down through children that do not answer the interface, since the filter
  // decides only what is appended.
  void GetAllChildren(const char* interfaceName, VYKListValVYKISpecObject_var& children) override {
    if (const IID* iid = VYKFindInterfaceId(interfaceName)) vykspec::AppendDescendants(GetImpl(), *iid, children);
  }

  void AddChild(VYKISpecObject* child, int position) override {
    VYKISpecObject_var self(GetImpl());
    VYK_OBSERVE("VYKIDescendants::AddChild", self->GetName().ToStdString(),
                child ? child->GetName().ToStdString() : std::string("(null)"), std::to_string(position));
    vykspec::Raise("NotSupported", "children of " + self->GetName().ToStdString() + " come from its attributes");
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIDescendants>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};

const char* FeatureDescendants::ClassName() { return "FeatureDescendants"; }
VYKMetaClass* FeatureDescendants::MetaObject() {
  // Built once, on the first call, which the registration below makes during static
  // initialisation.
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 2, VYKBaseUnknown::MetaObject(), "HUXGeom", "VYKSpecStore",
                                             sizeof(FeatureDescendants));
    // HUXGeom is passed when the metaclass is created; these types are added to it, so one class
    // extends them all.
    for (const char* lateType : {"HUXInternal", "HUXMultiSel", "HUXGridSet", "HUXGridSubset", "HUX3DWSupport",
                                 "HUXPointsRepetition", "MechanicalFeature"})
      m->SetExtensionOf(lateType);
    return m;
  }();
  return meta;
}

VYKFillDictionary g_registerFeatureDescendants(FeatureDescendants::MetaObject(), VYKIDescendants::MetaObject(),
                                               &VYKCreateBOA<FeatureDescendants>);

}  // namespace
