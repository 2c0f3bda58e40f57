/*
 * Keeps no state: the four answers are independent constants, so overriding one leaves the other
 * three negative. Interface queries try VYKIMf3DBehavior first and pass anything else to the base.
 */
#include "VYKMf3DBehaviorAdapter.h"

VYKImplementClass(VYKMf3DBehaviorAdapter, 4, VYKIMf3DBehavior, "VYKNull", "VYKFeatureExtendItf")

VYKMf3DBehaviorAdapter::VYKMf3DBehaviorAdapter() = default;
VYKMf3DBehaviorAdapter::~VYKMf3DBehaviorAdapter() = default;

HRESULT VYKMf3DBehaviorAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMf3DBehavior>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKMf3DBehaviorAdapter::IsASolid() { return E_FAIL; }
HRESULT VYKMf3DBehaviorAdapter::AnswerOk() { return E_FAIL; }
HRESULT VYKMf3DBehaviorAdapter::IsADatum() { return E_FAIL; }
HRESULT VYKMf3DBehaviorAdapter::IsAVolume() { return E_FAIL; }
