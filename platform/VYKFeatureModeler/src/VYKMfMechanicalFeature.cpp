/*
 * Implements mechanical features as extensions that lean on the object they extend. Name, type,
 * tree and attribute calls are forwarded to that object's VYKISpecObject, fetched again on each
 * call through Feature(). The 3D element adds a scope helper, which it owns and to which it passes
 * the extended object with each call. A separate precondition function tells whether an object has
 * a "SLAVE_GEOMETRY" attribute.
 */
#include "VYKMfMechanicalFeature.h"

#include "VYKGeometricalElementScope.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKMf3DGeometricalElement.h"
#include "VYKPlatformHooks.h"

VYKImplementClass(VYKMfMechanicalFeature, 2, VYKBaseUnknown, "VYKNull", "VYKFeatureModeler")
VYKImplementClass(VYKMf3DGeometricalElement, 2, VYKMfMechanicalFeature, "VYKNull", "VYKFeatureModeler")

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

VYKMfMechanicalFeature::VYKMfMechanicalFeature() = default;
VYKMfMechanicalFeature::~VYKMfMechanicalFeature() = default;

// The forwarding methods use this result without a test, so the extended object must answer
// VYKISpecObject.
VYKISpecObject_var VYKMfMechanicalFeature::Feature() { return VYKISpecObject_var(GetImpl()); }

VYKUnicodeString VYKMfMechanicalFeature::GetName() { return Feature()->GetName(); }
void VYKMfMechanicalFeature::SetName(const VYKUnicodeString& name) { Feature()->SetName(name); }
VYKUnicodeString VYKMfMechanicalFeature::GetDisplayName() { return Feature()->GetDisplayName(); }
void VYKMfMechanicalFeature::SetDisplayName(const VYKUnicodeString& name) { Feature()->SetDisplayName(name); }
VYKUnicodeString VYKMfMechanicalFeature::GetType() { return Feature()->GetType(); }
VYKBoolean VYKMfMechanicalFeature::IsSubTypeOf(const VYKUnicodeString& lateType) {
  return Feature()->IsSubTypeOf(lateType);
}
// This pointer, like those of GetFather, GetFeatContainer, Instanciate and AddAttribute, is passed
// on with no reference added or dropped. Its ownership is therefore whatever the forwarded method
// sets.
VYKISpecObject* VYKMfMechanicalFeature::GetStartUp() { return Feature()->GetStartUp(); }
VYKISpecObject* VYKMfMechanicalFeature::GetFather() { return Feature()->GetFather(); }
VYKIContainer* VYKMfMechanicalFeature::GetFeatContainer() { return Feature()->GetFeatContainer(); }
VYKISpecObject* VYKMfMechanicalFeature::Instanciate(const VYKUnicodeString& name, VYKIContainer* container, int flags) {
  return Feature()->Instanciate(name, container, flags);
}
VYKISpecAttrKey* VYKMfMechanicalFeature::AddAttribute(const VYKUnicodeString& name, int kind, int mode) {
  return Feature()->AddAttribute(name, kind, mode);
}
void VYKMfMechanicalFeature::SetUpToDate(int upToDate) { Feature()->SetUpToDate(upToDate); }
int VYKMfMechanicalFeature::IsUpToDate() { return Feature()->IsUpToDate(); }
void VYKMfMechanicalFeature::ChangeFather(const VYKUnicodeString& oldAttribute, VYKISpecObject* newFather,
                                          const VYKUnicodeString& newAttribute) {
  Feature()->ChangeFather(oldAttribute, newFather, newAttribute);
}

// The default update builds no geometry: it marks the feature up to date and returns 1, ignoring
// its argument. A derived class that has a result to compute must do so in its own override.
int VYKMfMechanicalFeature::Update(VYKBaseUnknown_var) {
  VYK_OBSERVE("VYKMfMechanicalFeature::Update", NameOf(GetImpl()));
  Feature()->SetUpToDate(1);
  return 1;
}

// The scope is made with the extension and deleted with it, so the methods below can use _scope
// without a null test.
VYKMf3DGeometricalElement::VYKMf3DGeometricalElement() : _scope(new VYKGeometricalElementScope) {}
VYKMf3DGeometricalElement::~VYKMf3DGeometricalElement() { delete _scope; }

HRESULT VYKMf3DGeometricalElement::CreateScope() { return _scope->CreateScope(GetImpl()); }
HRESULT VYKMf3DGeometricalElement::SetBodyList(const VYKListValVYKBaseUnknown_var& bodies) {
  return _scope->SetBodyList(GetImpl(), bodies);
}
VYKBody* VYKMf3DGeometricalElement::GetBodyResult() { return _scope->GetBodyResult(GetImpl()); }

// The three points are not written, so a caller that reads them afterwards finds its own earlier
// values.
void VYKMf3DGeometricalElement::GetCharacteristicPoints(VYKMathPoint&, VYKMathPoint&, VYKMathPoint&) {
  VYK_OBSERVE("VYKMf3DGeometricalElement::GetCharacteristicPoints", NameOf(GetImpl()));
}

// Presence alone decides: an attribute that exists but has no value still gives 1. An object
// without attribute access gives 0, and the interface identifier plays no part.
int VYKMf3DGeometricalElementSlaveGeometryPreCond(VYKBaseUnknown* object, const IID&) {
  int answer = 0;
  VYKISpecAttrAccess_var access(object);
  if (access) {
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("SLAVE_GEOMETRY"));
    answer = key ? 1 : 0;
  }
  // Journaled last because the entry includes the answer.
  VYK_OBSERVE("VYKMf3DGeometricalElementSlaveGeometryPreCond", NameOf(object), std::to_string(answer));
  return answer;
}
