#pragma once
// The feature modeler's base implementation of a mechanical feature's extension: it answers
// the spec-object operations for the feature it extends (through ties of VYKISpecObject), and
// has an update of its own.
#include "VYKISpecObject.h"

class VYKExport VYKMfMechanicalFeature : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  VYKMfMechanicalFeature();

  // The operations of VYKISpecObject, answered by the extended feature.
  VYKUnicodeString GetName();
  void SetName(const VYKUnicodeString& name);
  VYKUnicodeString GetDisplayName();
  void SetDisplayName(const VYKUnicodeString& name);
  VYKUnicodeString GetType();
  VYKBoolean IsSubTypeOf(const VYKUnicodeString& lateType);
  VYKISpecObject* GetStartUp();
  VYKISpecObject* GetFather();
  VYKIContainer* GetFeatContainer();
  VYKISpecObject* Instanciate(const VYKUnicodeString& name, VYKIContainer* container, int flags);
  VYKISpecAttrKey* AddAttribute(const VYKUnicodeString& name, int kind, int mode);
  void SetUpToDate(int upToDate);
  int IsUpToDate();
  void ChangeFather(const VYKUnicodeString& oldAttribute, VYKISpecObject* newFather,
                    const VYKUnicodeString& newAttribute);
  // Its own update, journaled "VYKMfMechanicalFeature::Update": marks the feature up to date
  // and answers 1.
  virtual int Update(VYKBaseUnknown_var domain);

 protected:
  ~VYKMfMechanicalFeature() override;
  // The extended feature as a spec object, asked at each call: a reference kept by the
  // extension on its own object would keep both alive. Empty when it is none (using it raises
  // the null-pointer error).
  VYKISpecObject_var Feature();
};
