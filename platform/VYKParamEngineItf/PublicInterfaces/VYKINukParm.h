#pragma once
// A knowledge parameter: a length, angle, real or boolean with a magnitude.
//
// Two kinds answer it: the parameters that a container's parameter factory makes (they hold a
// value, also as stored, VYKIParmAsStored), and features of a type declared a parameter type
// (VYKNukEngine::DeclareParameterType), which hold no value of their own. A new parameter is
// not hidden, not visible, with user access 1, no manipulator and no relation.
#include "VYKAttrKind.h"
#include "VYKINukInst.h"
#include "VYKINukRelation.h"
#include "VYKIParmManipulator.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKINukParm;

class VYKExport VYKINukParm : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukParm);

 public:
  // The relation (formula, rule) that drives the parameter: a new reference, or null when the
  // parameter is driven by none.
  virtual VYKINukRelation* Relation() = 0;
  // Makes `relation` drive the parameter; null frees it from any relation.
  virtual HRESULT SetRelation(VYKINukRelation* relation) = 0;

  virtual VYKUnicodeString Name() = 0;
  // The knowledge type's name: "Length", "Angle" or "Real"; "Feature" for a feature.
  virtual VYKUnicodeString Type() = 0;
  // The value in the engine's units (metres, radians); empty when the parameter holds none.
  virtual VYKINukInst_var Value() = 0;
  // Sets the value, in the engine's units; E_FAIL for a parameter that holds no value.
  virtual HRESULT Valuate(double value) = 0;

  virtual int UserAccess() = 0;
  // The engine's access code, kept as given.
  virtual HRESULT SetUserAccess(int mode) = 0;
  virtual VYKBoolean Visibility() = 0;
  virtual HRESULT SetVisibility(VYKBoolean visible) = 0;
  // A new manipulator, attached to this parameter in place of any other.
  virtual VYKIParmManipulator_var CreateManipulator() = 0;
  // Attaches `manipulator` (empty detaches the current one).
  virtual HRESULT SetManipulator(const VYKIParmManipulator_var& manipulator) = 0;
  // Empty when none is attached.
  virtual VYKIParmManipulator_var Manipulator() = 0;
  virtual VYKBoolean IsHidden() = 0;
  virtual HRESULT SetHidden(VYKBoolean hidden) = 0;

  // Gives the parameter a new name. Journaled.
  virtual HRESULT Rename(const VYKUnicodeString& name) = 0;
  // Sets the value from its text (a number in the engine's units); E_FAIL for a parameter that
  // holds no value or a text that is no number. Journaled.
  virtual HRESULT SetParmValue(const VYKUnicodeString& value) = 0;
  // Takes the value back to the parameter's first one; S_OK. Journaled.
  virtual HRESULT ResetParm() = 0;
  // The parameter's role as seen from `publisher` (none: its own), and the role its owner gave
  // it inside itself. Stand-in: the parameter's string attributes "Role" and "InternalRole",
  // empty when unset.
  VYKUnicodeString Role(VYKBaseUnknown* publisher = nullptr);
  VYKUnicodeString InternalRole();
};
VYKDeclareHandler(VYKINukParm);
