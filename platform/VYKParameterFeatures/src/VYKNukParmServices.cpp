/*
 * Finds the root of a feature's local parameters: the feature itself if it has a container and
 * answers VYKIParmPublisher, otherwise nothing.
 */
#include "VYKNukParmServices.h"

#include <string>

#include "VYKIParmPublisher.h"
#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

VYKBaseUnknown_var VYKNukParmServices::GetLocalLiteralsRoot(const VYKBaseUnknown_var& feature,
                                                            const VYKIContainer_var&) {
  VYKISpecObject_var spec(feature);
  VYK_OBSERVE("VYKNukParmServices::GetLocalLiteralsRoot", spec ? spec->GetName().ToStdString() : "(null)");
  if (!spec) return {};
  // A feature whose document is closed publishes nothing any more.
  VYKIContainer_var container = VYKIContainer_var::Adopt(spec->GetFeatContainer());
  if (!container) return {};
  VYKIParmPublisher_var publisher(feature);
  // The publisher handler serves only as a test; what is returned is the object behind the
  // feature.
  return publisher ? VYKBaseUnknown_var(feature->GetImpl()) : VYKBaseUnknown_var();
}
