/*
 * Reads a feature's numbered annotation attributes from 1 upwards and appends the objects they
 * hold to the caller's list.
 */
#include "RetrieveTPSsFromFeature.h"

#include <string>

#include "VYKPlatformFeatureReads.h"
#include "VYKPlatformHooks.h"

HRESULT RetrieveTPSsFromFeature(VYKBaseUnknown* feature, VYKListValVYKBaseUnknown_var** list) {
  VYKISpecObject_var spec(feature);
  VYK_OBSERVE("RetrieveTPSsFromFeature", spec ? spec->GetName().ToStdString() : std::string(),
              list && *list ? "list" : "(null)");
  if (!feature || !list || !*list) return S_OK;
  for (int i = 1;; ++i) {
    const std::string name = "TPSAnnotation." + std::to_string(i);
    VYKISpecAttrAccess_var access;
    // The first missing number ends the walk: with 1 and 3 present, only 1 is read. An attribute
    // without an object is passed over.
    if (!vykreads::KeyOf(feature, name.c_str(), access)) break;
    if (VYKISpecObject_var annotation = vykreads::Object(feature, name.c_str())) (*list)->Append(annotation);
  }
  return S_OK;
}
