/*
 * Picks the geometry a feature delegates to, reads its "BRepNumber" attribute and finds containers
 * of its document. Both restore calls go through Restore, which looks in the feature's body result
 * for a cell with geometry and sets that geometry as the delegate. The container getters go from a
 * feature or container to its document, and ask that document for a container by type name.
 */
#include "VYKMfBRepServices.h"

#include <string>

#include "VYKBody.h"
#include "VYKDelegation.h"
#include "VYKIGeometricalElement.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

// Cells of dimensions high down to low are tried, the first one found gives the delegate.
int Restore(VYKBaseUnknown* feature, int high, int low) {
  if (!feature) return VYKMfBRepServices::RestoreNoFeature;
  VYKBaseUnknown_var geometry;
  int result = VYKMfBRepServices::RestoreNoResult;
  VYKIGeometricalElement_var element(feature);
  VYKBody_var body;
  if (element) body = VYKBody_var::Adopt(element->GetBodyResult());
  if (body) {
    // The result code moves on as the search does: RestoreNoResult without a body,
    // RestoreNoGeometry with a body but no usable cell, RestoreDone once geometry is found.
    result = VYKMfBRepServices::RestoreNoGeometry;
    // With high 2 and low 0, a body that has no cell of dimension 2 but three of dimension 1 gives
    // the geometry of the first of those three. If that cell has no geometry, the loop goes down
    // to dimension 0 and does not try the second cell.
    for (int dim = high; dim >= low && !geometry; --dim) {
      if (body->GetNbCells(dim) < 1) continue;
      if (VYKCell_var cell = body->GetCell(dim, 1)) geometry = cell->GetGeometry();
    }
    if (geometry) result = VYKMfBRepServices::RestoreDone;
  }
  // Also called with a null geometry when nothing was found; returning earlier would leave a
  // previous delegate in place.
  VYKDelegation::SetDelegate(feature, geometry);
  return result;
}

}  // namespace

int VYKMfBRepServices::RestoreDelegatedInterfacesHUX(VYKBaseUnknown* feature, int dimension) {
  VYK_OBSERVE("VYKMfBRepServices::RestoreDelegatedInterfacesHUX", NameOf(feature), std::to_string(dimension));
  // Equal bounds limit the search to the one dimension asked for, with no fallback to a lower one.
  return Restore(feature, dimension, dimension);
}

int VYKMfBRepServices::RestoreDelegatedInterfaces(VYKBaseUnknown* feature) {
  VYK_OBSERVE("VYKMfBRepServices::RestoreDelegatedInterfaces", NameOf(feature));
  return Restore(feature, 2, 0);
}

namespace {

// The document of a feature (through its container) or of a container.
VYKIDocument* DocumentOf(const VYKBaseUnknown_var& object) {
  // The container reference is adopted and dropped on return, while the document pointer is passed
  // on with no reference taken here, so callers must not release it.
  if (VYKISpecObject_var feature = object) {
    VYKIContainer_var container = VYKIContainer_var::Adopt(feature->GetFeatContainer());
    return container ? container->GetOwnerDocument() : nullptr;
  }
  VYKIContainer_var container(object);
  return container ? container->GetOwnerDocument() : nullptr;
}

VYKIContainer_var ContainerOf(const VYKBaseUnknown_var& object, const char* lateType) {
  VYKIDocument* document = DocumentOf(object);
  // A closed document gives an empty pointer, just like a missing one.
  if (!document || document->IsClosed()) return {};
  return VYKIContainer_var::Adopt(document->GetContainer(lateType));
}

}  // namespace

int VYKMfBRepServices::GetDiezele(const VYKBaseUnknown_var& feature) {
  VYK_OBSERVE("VYKMfBRepServices::GetDiezele", feature ? NameOf(feature) : std::string("(null)"));
  VYKISpecAttrAccess_var access(feature);
  if (!access) return 0;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("BRepNumber"));
  // A missing attribute, one without a value and an object without attribute access all give 0, so
  // a stored 0 cannot be told apart from them.
  return key && access->IsValuated(key) ? access->GetInteger(key, 0) : 0;
}

VYKIContainer_var VYKMfBRepServices::GetSpecContainer(const VYKBaseUnknown_var& object) {
  return ContainerOf(object, "VYKFeatCont");
}

VYKIContainer_var VYKMfBRepServices::GetBRepContainer(const VYKBaseUnknown_var& feature) {
  return ContainerOf(feature, "VYKMFBRP");
}

int VYKMfBRepServices::SpecContainerAuthorized(VYKIDocument* document) {
  HRESULT status = S_OK;
  VYK_OBSERVE_STATUS(status, "VYKMfBRepServices::SpecContainerAuthorized",
                     document ? document->GetDocumentType().ToStdString() : std::string("(null)"));
  // The status is read after the journaling macro has received it: a failure in it gives 0 even
  // for an open document.
  return SUCCEEDED(status) && document && !document->IsClosed() ? 1 : 0;
}
