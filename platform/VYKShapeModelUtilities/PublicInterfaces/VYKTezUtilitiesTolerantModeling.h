#pragma once
// Tolerant modeling: the lay-down tolerance that a feature's geometry is laid down with, kept
// on the feature in its double "NewTMLayDownTolerance".
#include "VYKISpecObject.h"
#include "VYKTypes.h"

class VYKExport VYKTezUtilitiesTolerantModeling {
 public:
  VYKTezUtilitiesTolerantModeling() = delete;

  // The tolerance a new feature is laid down with, in millimetres.
  static double GetLayDownTolerance();
  // Stores the lay-down tolerance on the feature; E_FAIL, with nothing written, for an empty
  // feature or one whose type has no "NewTMLayDownTolerance".
  static HRESULT StoreTolerantLayDownTolerance(const VYKISpecObject_var& feature);
};
