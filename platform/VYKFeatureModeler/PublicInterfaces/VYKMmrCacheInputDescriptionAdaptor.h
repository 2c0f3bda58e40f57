#pragma once
// Base of input descriptions that keep what they computed: the modified inputs are computed
// once (ComputeModifiedInputs) and answered from the cache until ResetCache drops it. The
// principal input is none and the description type 0 unless a derived class says otherwise.
#include "VYKIInputDescription.h"
#include "VYKMetaClass.h"

class VYKExport VYKMmrCacheInputDescriptionAdaptor : public VYKIInputDescription {
  VYKDeclareClass;

 public:
  HRESULT ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) override;
  HRESULT GetPrincipalInput(VYKBaseUnknown_var& input) override;
  HRESULT GetDescriptionType(int& type) override;

  // Drops the cache; `mode` tells why (the modeler's reason code), it is only recorded.
  virtual void ResetCache(int mode);
  // True while the modified inputs are held from an earlier computation.
  bool IsCacheFilled() const { return _filled; }

 protected:
  // What the feature modifies; none by default.
  virtual void ComputeModifiedInputs(VYKListValVYKBaseUnknown_var& inputs);
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  bool _filled = false;
  VYKListValVYKBaseUnknown_var _cache;
};
