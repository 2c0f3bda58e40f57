#pragma once
// The knowledge engine's model services.
#include "VYKIParmPublisher.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIZubModelServices;

class VYKExport VYKIZubModelServices : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIZubModelServices);

 public:
  // Journaled: the relation set of the publisher (a VYKINukRelationSet), made when `create` is
  // not 0 and it has none; empty for an empty publisher. `visible` is the real engine's.
  virtual VYKBaseUnknown_var GetRelationSet(int create, const VYKIParmPublisher_var& publisher, int visible) = 0;
};
VYKDeclareHandler(VYKIZubModelServices);

class VYKExport VYKNukGlobalFunctions {
 public:
  VYKNukGlobalFunctions() = delete;
  // The session's model services; they live for the process.
  static VYKIZubModelServices_var GetModelServices();
};

class VYKExport VYKNukSharedServices {
 public:
  VYKNukSharedServices() = delete;
  // Journaled: appends `element` to the set; E_FAIL when either is empty or the set is none.
  static HRESULT AppendElement(const VYKBaseUnknown_var& set, const VYKBaseUnknown_var& element);
};
