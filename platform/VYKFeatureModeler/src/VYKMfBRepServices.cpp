#include "VYKMfBRepServices.h"

#include <string>

#include "VYKBody.h"
#include "VYKDelegation.h"
#include "VYKIGeometricalElement.h"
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
    result = VYKMfBRepServices::RestoreNoGeometry;
    for (int dim = high; dim >= low && !geometry; --dim) {
      if (body->GetNbCells(dim) < 1) continue;
      if (VYKCell_var cell = body->GetCell(dim, 1)) geometry = cell->GetGeometry();
    }
    if (geometry) result = VYKMfBRepServices::RestoreDone;
  }
  VYKDelegation::SetDelegate(feature, geometry);
  return result;
}

}  // namespace

int VYKMfBRepServices::RestoreDelegatedInterfacesHUX(VYKBaseUnknown* feature, int dimension) {
  VYK_OBSERVE("VYKMfBRepServices::RestoreDelegatedInterfacesHUX", NameOf(feature), std::to_string(dimension));
  return Restore(feature, dimension, dimension);
}

int VYKMfBRepServices::RestoreDelegatedInterfaces(VYKBaseUnknown* feature) {
  VYK_OBSERVE("VYKMfBRepServices::RestoreDelegatedInterfaces", NameOf(feature));
  return Restore(feature, 2, 0);
}
