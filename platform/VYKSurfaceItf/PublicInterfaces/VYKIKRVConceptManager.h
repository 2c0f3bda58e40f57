#pragma once
// The design concept of a part or of a feature: the object that groups the conceptual
// parameters a feature is designed under. A part hands its concept on to the features that
// must share it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIKRVConceptManager;

class VYKExport VYKIKRVConceptManager : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIKRVConceptManager);

 public:
  // The concept last set, empty (and S_FALSE) when there is none. `flag` 0 asks for the
  // object's own concept.
  virtual HRESULT GetConcept(VYKBaseUnknown_var& designConcept, int flag) = 0;
  // Makes `designConcept` the object's concept; an empty one clears it.
  virtual HRESULT SetConcept(const VYKBaseUnknown_var& designConcept, int flag) = 0;
};
VYKDeclareHandler(VYKIKRVConceptManager);
