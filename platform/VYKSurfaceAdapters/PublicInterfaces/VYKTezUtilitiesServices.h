#pragma once
// Services on features of the surface adapters.
#include "VYKListValVYKISpecObject_var.h"
#include "VYKSmartPtr.h"

class VYKExport VYKTezUtilitiesServices {
 public:
  VYKTezUtilitiesServices() = delete;
  // Every feature that `feature` aggregates, directly or not, depth first, in a new list that
  // the caller deletes (empty for none). Journaled "VYKTezUtilitiesServices::GetAllComponents".
  static HRESULT GetAllComponents(VYKBaseUnknown* feature, VYKListValVYKISpecObject_var*& components);
};
