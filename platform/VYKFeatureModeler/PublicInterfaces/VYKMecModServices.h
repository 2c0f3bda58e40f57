#pragma once
// Services of the mechanical modeler on features of a part.
#include "VYKBaseUnknown.h"
#include "VYKListVal.h"
#include "VYKUnicodeString.h"

class VYKExport VYKMecModServices {
 public:
  // 1 when the object is a mechanical tool (it answers VYKIMechanicalTool), else 0; 0 for null.
  static int IsAMechanicalTool(VYKBaseUnknown* object);
  // The name of the object as the feature tree shows it (its display name); empty for null or
  // for an object that is not a feature. The two flags are kept for the platform's callers.
  static VYKUnicodeString GetRelativeDisplayName(VYKBaseUnknown* object, int flag1, int flag2);
  // Fills `modifiers` with the features of the element's container that list it among the
  // inputs they modify (VYKIInputDescription::ListModifiedInputs), less those removed in the
  // removal under way (VYKSpecObjServices::WillBeRemoved). S_OK; E_FAIL for an element that
  // is not in a container.
  static HRESULT GetInverseModified(VYKBaseUnknown* element, VYKListValVYKBaseUnknown_var& modifiers);
  // 1 when the object is a hybrid tool (a body of late type "HybridBody", which takes wireframe
  // and surfaces as well as solids), else 0; 0 for null.
  static int IsAnHybridTool(VYKBaseUnknown* object);
};
