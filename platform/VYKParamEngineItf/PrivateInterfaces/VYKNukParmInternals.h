#pragma once
// What the two kinds of parameter of the knowledge engine share: the manipulator and its slot
// in a parameter, and the text of a number in the journal.
#include <string>

#include "VYKAttrKind.h"
#include "VYKINukRelation.h"
#include "VYKIParmManipulator.h"
#include "VYKMetaClass.h"
#include "VYKTypes.h"

namespace vyknuk {

// A number as the journal shows it: the shortest text that reads back the same up to ten
// significant digits ("0", "0.5", "100000", "-0.7853981634").
std::string FormatValue(double value);
// The name of a relation of the engine for the journal: "(null)" for none.
std::string RelationName(VYKINukRelation* relation);
// A new formula (a new reference), inactive, named `name`.
VYKINukRelation* NewFormula(const std::string& name, const VYKUnicodeString& body, VYKBaseUnknown* output,
                            const VYKListValVYKBaseUnknown_var& inputs);
// The factor of a body "a1*" followed by a number and nothing else; false for any other body.
bool ParseStepFormula(const std::string& body, double& factor);

class Manipulator : public VYKIParmManipulator {
  VYKDeclareClass;

 public:
  HRESULT SetRange(double lower, int lowerMode, double upper, int upperMode) override;
  HRESULT GetRange(double& lower, int& lowerMode, double& upper, int& upperMode) override;
  HRESULT SetStep(double step) override;
  HRESULT GetStep(double& step) override;
  // The parameter it was last attached to names it in the journal; "" while it has none.
  void SetOwnerName(const std::string& name) { _owner = name; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  std::string _owner;
  bool _hasRange = false, _hasStep = false;
  double _lower = 0.0, _upper = 0.0, _step = 0.0;
  int _lowerMode = 0, _upperMode = 0;
};

// The manipulator of a parameter; attaching and making one are journaled under the
// parameter's name.
struct ManipulatorSlot {
  VYKIParmManipulator_var manipulator;

  HRESULT Set(const std::string& owner, const VYKIParmManipulator_var& m);
  VYKIParmManipulator_var Create(const std::string& owner);
};

}  // namespace vyknuk
