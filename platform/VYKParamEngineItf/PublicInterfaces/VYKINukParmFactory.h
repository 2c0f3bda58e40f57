#pragma once
// The parameter factory of a feature container. A parameter it makes is a spec object of the
// container (late type "VYKParmLength", "VYKParmAngle" or "VYKParmReal" of the catalog
// "VYKKnowledgeParms.feat"), named by the caller, attached to no feature, and listed with the
// container's features. Values given here are in the engine's units (metres, radians). A law
// it makes is such a spec object too, of late type "VYKLaw".
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKIParmManipulator.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKINukParmFactory;

class VYKExport VYKINukParmFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukParmFactory);

 public:
  // A new parameter; a platform error when the container's document is closed. Two calls with
  // one name make two parameters of that name.
  virtual VYKINukParm_var CreateLength(const VYKUnicodeString& name, double value) = 0;
  virtual VYKINukParm_var CreateAngle(const VYKUnicodeString& name, double value) = 0;
  virtual VYKINukParm_var CreateReal(const VYKUnicodeString& name, double value) = 0;
  // A new law named `name`, that a feature input taking a law can hold; a platform error when
  // the container's document is closed.
  virtual VYKINukLaw_var CreateLaw(const VYKUnicodeString& name) = 0;
  // A new manipulator that belongs to no parameter until one is given it.
  virtual VYKIParmManipulator_var CreateParmManipulator() = 0;
};
VYKDeclareHandler(VYKINukParmFactory);
