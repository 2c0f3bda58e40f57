#pragma once
// The relation factory of a feature container.
#include "VYKINukParm.h"
#include "VYKINukRelation.h"
#include "VYKIParmPublisher.h"
#include "VYKListVal.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKINukRelationFactory;

class VYKExport VYKINukRelationFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukRelationFactory);

 public:
  // Journaled: a new formula of that body, inactive, which drives `output` from now on
  // (VYKINukParm::SetRelation); its inputs are a1, a2, ... in the list's order. The three names
  // and the publisher are kept by the real engine only. Empty for an empty output.
  virtual VYKINukRelation_var CreateFormula(const VYKUnicodeString& name, const VYKUnicodeString& comment,
                                            const VYKUnicodeString& userName, const VYKINukParm_var& output,
                                            const VYKListValVYKBaseUnknown_var& inputs, const VYKUnicodeString& body,
                                            const VYKIParmPublisher_var& publisher, VYKBoolean constant) = 0;
  // The relations this container's factory made, in order (a test's reading).
  virtual VYKListValVYKBaseUnknown_var ListRelations() = 0;
};
VYKDeclareHandler(VYKINukRelationFactory);
