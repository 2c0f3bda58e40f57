#pragma once
// Base of generative-copy behaviours: the default copy (behaviour 0), and a change of
// behaviour is taken note of and accepted.
#include "VYKIMmiGenerCopyBehavior.h"
#include "VYKMetaClass.h"

class VYKExport VYKMmrGenerCopyBehaviorAdapter : public VYKIMmiGenerCopyBehavior {
  VYKDeclareClass;

 public:
  HRESULT GetCopyBehavior(int& behavior) override;
  HRESULT OnChangeBehavior(int behavior) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
