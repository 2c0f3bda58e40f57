#pragma once
// The one answer of AnswerOk that the three 3D behaviours of the library share.
#include "VYKTypes.h"

inline HRESULT VYKTez3DBehaviorAnswerOk() { return S_OK; }
