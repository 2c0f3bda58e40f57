#pragma once
// The engine's parameter behaviour of a feature (what VYKNukEngine::DeclareParameterType
// gives): a parameter with no value of its own, named after the feature, of type "Feature",
// whose flags, manipulator and relation are the extension's. Served through ties.
#include "VYKINukParm.h"
#include "VYKSpecObjectExt.h"

class VYKExport VYKNukParmFeatureSimple : public VYKSpecObjectExt {
  VYKDeclareClass;

 public:
  VYKNukParmFeatureSimple();

  VYKINukRelation* Relation();
  HRESULT SetRelation(VYKINukRelation* relation);
  VYKUnicodeString Name();
  VYKUnicodeString Type();
  VYKINukInst_var Value();
  // E_FAIL: the feature holds no value. Journaled.
  HRESULT Valuate(double value);
  int UserAccess();
  HRESULT SetUserAccess(int mode);
  VYKBoolean Visibility();
  HRESULT SetVisibility(VYKBoolean visible);
  VYKIParmManipulator_var CreateManipulator();
  HRESULT SetManipulator(const VYKIParmManipulator_var& manipulator);
  VYKIParmManipulator_var Manipulator();
  VYKBoolean IsHidden();
  HRESULT SetHidden(VYKBoolean hidden);
  // Renames the feature. Journaled "VYKINukParm::Rename".
  HRESULT Rename(const VYKUnicodeString& name);
  // E_FAIL: the feature holds no value. Journaled.
  virtual HRESULT SetParmValue(const VYKUnicodeString& value);
  // Nothing to reset; S_OK. Journaled "VYKINukParm::ResetParm" with both flags.
  virtual HRESULT ResetParm(int keepRelation, int notify);

 protected:
  ~VYKNukParmFeatureSimple() override;
  std::string FeatureName();

 private:
  struct State;
  State* _state;
};
