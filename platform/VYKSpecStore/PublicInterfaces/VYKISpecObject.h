#pragma once
// A feature: a spec object of a late type of a catalog, in a feature container.
#include "VYKAttrKind.h"
#include "VYKFillDictionary.h"
#include "VYKISpecAttrKey.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

class VYKIContainer;
class VYKListPtrVYKSpecPointing;
template <class T>
class VYKListVal;

extern VYKExport const IID IID_VYKISpecObject;

class VYKExport VYKISpecObject : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecObject);

 public:
  // "HUXPoint.1": the late type and a number unique in the container for that type.
  virtual VYKUnicodeString GetName() = 0;
  virtual void SetName(const VYKUnicodeString& name) = 0;
  virtual VYKUnicodeString GetDisplayName() = 0;
  virtual void SetDisplayName(const VYKUnicodeString& name) = 0;
  // The exact late type.
  virtual VYKUnicodeString GetType() = 0;
  // 1 when the late type is `lateType` or one of its sub-types.
  virtual VYKBoolean IsSubTypeOf(const VYKUnicodeString& lateType) = 0;
  // New references (null when there is none); the caller releases them.
  virtual VYKISpecObject* GetStartUp() = 0;
  virtual VYKISpecObject* GetFather() = 0;
  virtual VYKIContainer* GetFeatContainer() = 0;
  // A new feature of the same type in `container` (this one's when null), with this one's
  // values; a new reference. An empty name gives the next free "<type>.<n>".
  virtual VYKISpecObject* Instanciate(const VYKUnicodeString& name, VYKIContainer* container, int flags) = 0;
  // Adds an attribute of that kind to this feature alone; a new reference to its key.
  // A platform error when the feature already has an attribute of that name.
  virtual VYKISpecAttrKey* AddAttribute(const VYKUnicodeString& name, int kind, int mode) = 0;
  // The build status: 0 marks the feature as needing an update, any other value as up to
  // date. A feature counts as up to date until it is marked otherwise.
  virtual void SetUpToDate(int upToDate) = 0;
  virtual int IsUpToDate() = 0;
  // Moves this feature from its father's aggregating attribute `oldAttribute` to the attribute
  // `newAttribute` of `newFather` (appended to a list). A feature without a father is only
  // added. A platform error, with nothing moved, when `newFather` is null or not a feature of
  // the store, when the new attribute is missing or does not aggregate, or when the father does
  // not hold this feature under `oldAttribute`.
  virtual void ChangeFather(const VYKUnicodeString& oldAttribute, VYKISpecObject* newFather,
                            const VYKUnicodeString& newAttribute) = 0;

  // The features this one aggregates (its component attributes, in attribute order, list
  // order inside one): a new list the caller deletes. Journaled; the fault plan can make it
  // raise.
  VYKListVal<VYKSmartPtr<VYKISpecObject>>* ListComponents();
  // Appends a new record (the caller deletes it) for every attribute value of a feature of the
  // same container that points to or aggregates this one.
  void ListPointing(VYKListPtrVYKSpecPointing& pointing);
  // Takes `component` out of the attribute of this feature that aggregates it; nothing when
  // none does. Journaled.
  void Remove(VYKISpecObject* component, int flags);
  // Builds the feature in `domain` (may be null). The update of the extension registered for
  // VYKISpecObject on the feature's late-type chain, when there is one (the extension's answer
  // passed on); else the store's own: the feature is marked up to date and the answer is 1.
  virtual int Update(VYKBaseUnknown_var domain) = 0;
};
VYKDeclareHandler(VYKISpecObject);

// The generated tie of VYKISpecObject: every operation forwarded to the class's member of the
// same name. Kept next to the interface: an operation added to one is added to the other.
template <class T>
class VYKTieVYKISpecObject : public VYKTie<VYKISpecObject, T> {
 public:
  using VYKTie<VYKISpecObject, T>::VYKTie;
  VYKUnicodeString GetName() override { return this->_impl->GetName(); }
  void SetName(const VYKUnicodeString& name) override { this->_impl->SetName(name); }
  VYKUnicodeString GetDisplayName() override { return this->_impl->GetDisplayName(); }
  void SetDisplayName(const VYKUnicodeString& name) override { this->_impl->SetDisplayName(name); }
  VYKUnicodeString GetType() override { return this->_impl->GetType(); }
  VYKBoolean IsSubTypeOf(const VYKUnicodeString& lateType) override { return this->_impl->IsSubTypeOf(lateType); }
  VYKISpecObject* GetStartUp() override { return this->_impl->GetStartUp(); }
  VYKISpecObject* GetFather() override { return this->_impl->GetFather(); }
  VYKIContainer* GetFeatContainer() override { return this->_impl->GetFeatContainer(); }
  VYKISpecObject* Instanciate(const VYKUnicodeString& name, VYKIContainer* container, int flags) override {
    return this->_impl->Instanciate(name, container, flags);
  }
  VYKISpecAttrKey* AddAttribute(const VYKUnicodeString& name, int kind, int mode) override {
    return this->_impl->AddAttribute(name, kind, mode);
  }
  void SetUpToDate(int upToDate) override { this->_impl->SetUpToDate(upToDate); }
  int IsUpToDate() override { return this->_impl->IsUpToDate(); }
  void ChangeFather(const VYKUnicodeString& oldAttribute, VYKISpecObject* newFather,
                    const VYKUnicodeString& newAttribute) override {
    this->_impl->ChangeFather(oldAttribute, newFather, newAttribute);
  }
  int Update(VYKBaseUnknown_var domain) override { return this->_impl->Update(domain); }
};
