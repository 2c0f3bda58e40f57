#pragma once
// The split of an element by a cutting element.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSplit : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSplit);

 public:
  VYK_HUX_SETTERS_VYKIHUXSplit(VYK_HUX_PURE_SETTER)

      // The element cut ("ToCut"), empty when none; S_OK. Journaled.
      virtual HRESULT GetToCut(VYKISpecObject_var& toCut);
  // The split flag, the feature's integer "SplitFlag" (0 until written, added on the first
  // write). The setter is journaled.
  virtual HRESULT GetSplitFlag(int& flag);
  virtual HRESULT SetSplitFlag(int flag);
};
