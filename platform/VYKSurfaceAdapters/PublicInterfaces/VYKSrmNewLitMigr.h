#pragma once
// The migration of literal parameters: the knowledge parameter a feature holds in an
// attribute pair (the current attribute, and the one older data used).
#include "VYKINukParm.h"
#include "VYKISpecAttrAccess.h"

class VYKExport VYKSrmNewLitMigr {
 public:
  VYKSrmNewLitMigr() = delete;
  // The parameter held by `key` in `parm` and S_OK; empty and E_FAIL when the feature holds
  // none there (`oldKey` and `mode` are the migration's, not read by this stand-in).
  static HRESULT GetNukParm(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, VYKISpecAttrKey* oldKey,
                            VYKINukParm_var& parm, int mode);
};
