#include "VYKTezDatumServices.h"

#include <cstdint>
#include <iterator>

#include "VYKError.h"
#include "VYKIDocument.h"
#include "VYKILinkableObject.h"
#include "VYKINukNaming.h"
#include "VYKINukParm.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKKeySetVYKHybridShape.h"

namespace {

struct VisuGraphField {
  std::uint32_t mask;
  int shift;
};
// The four 4-bit fields of "VisuGraph", top field (the datum information) first.
constexpr VisuGraphField kVisuGraphFields[] = {
    {0xF0000000u, 28}, {0x0F000000u, 24}, {0x00F00000u, 20}, {0x000F0000u, 16}};

// A feature held by an old feature that tells it was built from inputs: a point by
// coordinates, a plane by equation, or any geometry but a direction.
bool TellsBuiltFromInputs(const VYKISpecObject_var& held) {
  if (!held) return false;
  if (held->IsSubTypeOf("HUXPointCoord") || held->IsSubTypeOf("HUXPlaneEquation")) return true;
  return held->IsSubTypeOf("HUXGeom") && !held->IsSubTypeOf("HUXDirection");
}

// The judgement of a feature that predates the stored mark: 0 not a datum, 1 a datum.
int JudgeOldFeature(VYKBaseUnknown* object) {
  VYKISpecScan_var scan(object);
  if (scan) {
    VYKListValVYKISpecObject_var* held = nullptr;
    bool builtFromInputs = false;
    if (SUCCEEDED(scan->ListFeatures(held)) && held) {
      for (int i = 1; i <= held->Size() && !builtFromInputs; ++i) builtFromInputs = TellsBuiltFromInputs((*held)[i]);
    }
    delete held;
    if (builtFromInputs) return 0;
  }

  VYKISpecObject_var self(object);
  if (self && self->IsSubTypeOf("HUXDirection")) return 0;

  if (!scan) return 0;
  // A feature that points to nothing was made without inputs.
  VYKListValVYKISpecObject_var* pointed = scan->ListPointedObjects();
  int answer = pointed ? 0 : 1;
  delete pointed;
  return answer;
}

// A document whose dirty status says "clean" must stay clean: the judgement is then not
// stored. Any doubt (no document, no status) lets the store happen.
bool DocumentKnownClean(VYKBaseUnknown* object) {
  VYKILinkableObject_var linkable(object);
  if (!linkable) return false;
  VYKIDocument* document = linkable->GetDocument();
  if (!document) return false;
  int dirty = 1;
  return SUCCEEDED(VYKGetDocumentDirtyStatus(document, dirty)) && dirty == 0;
}

}  // namespace

VYKTezDatumServices::VYKTezDatumServices() = default;
VYKTezDatumServices::~VYKTezDatumServices() = default;

int VYKTezDatumServices::ReadDatumInfo(VYKBaseUnknown* object) {
  int info = -1;
  if (!object) return info;
  VYKISpecAttrAccess_var access;
  VYKTry { access = object->GetImpl(); }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
  if (!access) return info;

  VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(&VYKKeySetVYKHybridShape::_keyHUXGeomVisuGraph,
                                                                "VYKHybridShape", "HUXGeom", "VisuGraph", access);
  if (key && access->IsValuated(key)) {
    // The stored integer is shifted as a signed value: the sign bit comes down with it, so a
    // top field of 8 to 15 reads -9 to -2, a value of its own that IsADatum hands back.
    const int value = access->GetInteger(key, 0);
    info = (value >> kVisuGraphFields[0].shift) - 1;
  }
  return info;
}

HRESULT VYKTezDatumServices::SetDatum(VYKBaseUnknown* object, int mode) {
  HRESULT status = E_FAIL;
  VYKISurfacicDatumBehavior_var behavior(object);
  if (behavior) status = mode != 0 ? behavior->SetDatum() : behavior->UnsetDatum();
  return status;
}

HRESULT VYKTezDatumServices::SetDatumFromIsADatum(VYKBaseUnknown* object, int mode) { return SetDatum(object, mode); }

void VYKTezDatumServices::GetDatumMaskAndDecal(int index, int& mask, int& shift) {
  if (index < 0 || index >= static_cast<int>(std::size(kVisuGraphFields))) return;
  mask = static_cast<int>(kVisuGraphFields[index].mask);
  shift = kVisuGraphFields[index].shift;
}

int VYKTezDatumServices::IsADatum(VYKBaseUnknown* object, VYKBoolean update) {
  if (!object) return -1;

  const int info = ReadDatumInfo(object);
  if (info == 0) return 0;
  if (info > 0) {
    // A datum that a naming relation drives as a knowledge parameter stands for another
    // object: it is not a datum of its own.
    VYKINukParm_var parm(object);
    if (parm) {
      VYKINukRelation_var relation = VYKINukRelation_var::Adopt(parm->Relation());
      if (relation && VYKINukNaming_var(relation)) return 0;
    }
    return info;
  }

  // No usable stored information: -1 (nothing stored) or a top field of 8 or more.
  VYKISpecAttrAccess_var access(object);
  VYKISpecAttrKey_var noModify = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("NO_MODIFY"));
  int answer = 0;
  if (!noModify) answer = info != -1 ? info : JudgeOldFeature(object);

  if (update && VYKISpecObject_var(object) && !DocumentKnownClean(object)) SetDatumFromIsADatum(object, answer);
  return answer;
}
