// The stand-in's relations as features meet them: the relation factory of a container, the
// parameter publisher of a geometric feature with its relation set, and the model services that
// file a relation in such a set. Ownership runs one way: the container's factory and the sets
// hold their relations, a driven parameter holds its relation, a relation holds nothing.
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKINukRelationFactory.h"
#include "VYKINukRelationSet.h"
#include "VYKISpecObject.h"
#include "VYKIZubModelServices.h"
#include "VYKMetaClass.h"
#include "VYKNukParmInternals.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKINukRelationFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIParmPublisher, VYKBaseUnknown)
VYKImplementInterface(VYKINukRelationSet, VYKBaseUnknown)
VYKImplementInterface(VYKIZubModelServices, VYKBaseUnknown)

namespace {

// Text for the journal: a spec object gives its name, another object its class name, and null a
// fixed word in brackets.
std::string NameOf(VYKBaseUnknown* obj) {
  if (!obj) return "(null)";
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj->IsA());
}

// Builds "[A, B]" from two objects and "[]" from an empty list; positions count from 1, so the
// separator starts at the second.
std::string NamesOf(const VYKListValVYKBaseUnknown_var& list) {
  std::string names = "[";
  for (int i = 1; i <= list.Size(); ++i) names += (i > 1 ? ", " : "") + NameOf(list[i]);
  return names + "]";
}

// Each factory object numbers and keeps its own relations, so two containers can both have a
// "Formula.1".
class VYKNukRelationFactoryExt : public VYKINukRelationFactory {
  VYKDeclareClass;

 public:
  // Makes a formula, files it and ties it to its output, without activating or evaluating it: the
  // output keeps its value until the caller does both. The unnamed arguments have no effect.
  VYKINukRelation_var CreateFormula(const VYKUnicodeString&, const VYKUnicodeString&, const VYKUnicodeString&,
                                    const VYKINukParm_var& output, const VYKListValVYKBaseUnknown_var& inputs,
                                    const VYKUnicodeString& body, const VYKIParmPublisher_var&, VYKBoolean) override {
    VYK_OBSERVE("VYKINukRelationFactory::CreateFormula", "VYKFeatCont", NameOf(output), NamesOf(inputs),
                body.ToStdString());
    // Tested before the name is made, so a refused call uses up no number and returns a null
    // handle.
    if (!output) return {};
    // The number is the count of filed relations plus one: with two in the list, the next is
    // "Formula.3". It must be read before the append below.
    const std::string name = "Formula." + std::to_string(_relations.Size() + 1);
    VYKINukRelation_var relation = VYKINukRelation_var::Adopt(vyknuk::NewFormula(name, body, output, inputs));
    _relations.Append(relation);
    output->SetRelation(relation);
    return relation;
  }
  VYKListValVYKBaseUnknown_var ListRelations() override { return _relations; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukRelationFactory>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKListValVYKBaseUnknown_var _relations;
};
VYKImplementClass(VYKNukRelationFactoryExt, 2, VYKBaseUnknown, "VYKFeatCont", "VYKParamEngineItf")
VYKFillDictionary g_relationFactory(VYKNukRelationFactoryExt::MetaObject(), VYKINukRelationFactory::MetaObject(),
                                    &VYKCreateBOA<VYKNukRelationFactoryExt>);

// Append belongs to this class and is not an override of the interface, so AppendElement casts to
// this class to fill a set.
class VYKNukRelationSetImpl : public VYKINukRelationSet {
  VYKDeclareClass;

 public:
  VYKListValVYKBaseUnknown_var Relations() override { return _relations; }
  void Append(const VYKBaseUnknown_var& relation) { _relations.Append(relation); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukRelationSet>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKListValVYKBaseUnknown_var _relations;
};
VYKImplementClass(VYKNukRelationSetImpl, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

}  // namespace
// Declared at global scope for its linkage: inside the unnamed namespace it would name a separate
// function local to this source, and the call in VisitChildren would not link.
HRESULT VYKNukVisitPublished(VYKBaseUnknown* publisher, VYKINukVisitor* visitor, int recursive);
namespace {

// The publisher of a geometric feature keeps its relation set as long as the feature lives, and
// visits what the feature aggregates.
class VYKNukParmPublisherExt : public VYKIParmPublisher {
  VYKDeclareClass;

 public:
  HRESULT VisitChildren(VYKINukVisitor* visitor, int recursive) override {
    return VYKNukVisitPublished(GetImpl(), visitor, recursive);
  }
  VYKBaseUnknown_var RelationSet() override { return _set; }
  // Makes the set at the first call and returns that same one later, so relations already filed
  // stay in it.
  VYKBaseUnknown_var MakeRelationSet() {
    if (!_set) _set = VYKBaseUnknown_var::Adopt(new VYKNukRelationSetImpl);
    return _set;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIParmPublisher>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKBaseUnknown_var _set;
};
VYKImplementClass(VYKNukParmPublisherExt, 2, VYKBaseUnknown, "HUXGeom", "VYKParamEngineItf")
VYKFillDictionary g_parmPublisher(VYKNukParmPublisherExt::MetaObject(), VYKIParmPublisher::MetaObject(),
                                  &VYKCreateBOA<VYKNukParmPublisherExt>);

class VYKNukModelServices : public VYKIZubModelServices {
  VYKDeclareClass;

 public:
  // An existing set is returned whatever `create` says. With none, a `create` of 0 gives null and
  // any other value makes one, provided the publisher is a VYKNukParmPublisherExt. `visible` only
  // reaches the journal.
  VYKBaseUnknown_var GetRelationSet(int create, const VYKIParmPublisher_var& publisher, int visible) override {
    VYK_OBSERVE("VYKIZubModelServices::GetRelationSet", "ModelServices", std::to_string(create),
                NameOf(publisher ? publisher->GetImpl() : nullptr), std::to_string(visible));
    if (!publisher) return {};
    VYKBaseUnknown_var set = publisher->RelationSet();
    if (!!set || !create) return set;
    auto* own = dynamic_cast<VYKNukParmPublisherExt*>(publisher.Get());
    return own ? own->MakeRelationSet() : VYKBaseUnknown_var();
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIZubModelServices>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKNukModelServices, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

}  // namespace

VYKIZubModelServices_var VYKNukGlobalFunctions::GetModelServices() {
  // The lambda runs once, at the first call, and later calls wrap the same object in a new handle.
  static VYKBaseUnknown* services = [] {
    VYKBaseUnknown* made = new VYKNukModelServices;
    vykhooks::MarkImmortal(made);
    return made;
  }();
  return VYKIZubModelServices_var(services);
}

HRESULT VYKNukSharedServices::AppendElement(const VYKBaseUnknown_var& set, const VYKBaseUnknown_var& element) {
  VYK_OBSERVE("VYKNukSharedServices::AppendElement", "RelationSet", NameOf(element));
  // A null set or one of another class casts to null and is refused with E_FAIL, as is a null
  // element; nothing is appended then.
  auto* own = dynamic_cast<VYKNukRelationSetImpl*>(set.Get());
  if (!own || !element) return E_FAIL;
  own->Append(element);
  return S_OK;
}
