/*
 * Tells whether an object is a mechanical tool, by the interface it answers, and finds the
 * features that modify a given element. The second reads no stored reverse links: it scans the
 * element's container and compares each feature's declared modified inputs with the element.
 */
#include "VYKMecModServices.h"

#include <memory>

#include "VYKIContainer.h"
#include "VYKIInputDescription.h"
#include "VYKIMechanicalTool.h"
#include "VYKISpecObject.h"
#include "VYKISpecScan.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecObjServices.h"

int VYKMecModServices::IsAMechanicalTool(VYKBaseUnknown* object) { return VYKIMechanicalTool_var(object) ? 1 : 0; }

HRESULT VYKMecModServices::GetInverseModified(VYKBaseUnknown* element, VYKListValVYKBaseUnknown_var& modifiers) {
  VYKISpecObject_var spec(element);
  VYK_OBSERVE("VYKMecModServices::GetInverseModified", spec ? spec->GetName().ToStdString() : std::string("(null)"));
  VYKISpecScan_var container = VYKIContainer_var::Adopt(spec ? spec->GetFeatContainer() : nullptr);
  // Fails for an element that is not a feature or whose container cannot be scanned. Past this
  // point the status is S_OK, even when no modifier is found.
  if (!container) return E_FAIL;
  VYKListValVYKISpecObject_var* listed = nullptr;
  container->ListFeatures(listed);
  std::unique_ptr<VYKListValVYKISpecObject_var> features(listed);
  if (!features) return S_OK;
  // Both sides are compared through GetImpl(), since pointers to different interfaces of one
  // object can differ.
  VYKBaseUnknown* identity = element->GetImpl();
  for (int i = 1; i <= features->Size(); ++i) {
    VYKISpecObject_var feature = (*features)[i];
    if (!feature || VYKSpecObjServices::WillBeRemoved(feature)) continue;
    VYKIInputDescription_var description(feature);
    if (!description) continue;
    VYKListValVYKBaseUnknown_var inputs;
    if (FAILED(description->ListModifiedInputs(inputs))) continue;
    for (int k = 1; k <= inputs.Size(); ++k) {
      if (inputs[k] && inputs[k]->GetImpl() == identity) {
        // Appending keeps what the caller's list already held. The break stops a feature that
        // lists the element twice from being added twice.
        modifiers.Append(VYKBaseUnknown_var(feature));
        break;
      }
    }
  }
  return S_OK;
}
