/*
 * Answers 1 for a feature that IsSubTypeOf accepts as "HybridBody", otherwise 0.
 */
#include "VYKISpecObject.h"
#include "VYKMecModServices.h"

int VYKMecModServices::IsAnHybridTool(VYKBaseUnknown* object) {
  VYKISpecObject_var feature(object);
  return feature && feature->IsSubTypeOf("HybridBody") ? 1 : 0;
}
