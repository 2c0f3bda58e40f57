#pragma once
// Services of the mechanical modeler on features of a part.
#include "VYKBaseUnknown.h"
#include "VYKListVal.h"

class VYKExport VYKMecModServices {
 public:
  // 1 when the object is a mechanical tool (it answers VYKIMechanicalTool), else 0; 0 for null.
  static int IsAMechanicalTool(VYKBaseUnknown* object);
  // Fills `modifiers` with the features of the element's container that list it among the
  // inputs they modify (VYKIInputDescription::ListModifiedInputs), less those removed in the
  // removal under way (VYKSpecObjServices::WillBeRemoved). S_OK; E_FAIL for an element that
  // is not in a container.
  static HRESULT GetInverseModified(VYKBaseUnknown* element, VYKListValVYKBaseUnknown_var& modifiers);
};
