/*
 * Decides whether an offered feature may take the place of a point or line datum. The extension is
 * attached to the late types HUXZeroDim and HUXLine, and the dictionary entry at the end binds it
 * to VYKIMmiDatumGeometryValidation through the CreateBOA function. The verdict goes out in
 * `accepted`, while the HRESULT only tells whether both sides could be read as spec objects.
 */
#include "VYKTezDatumGeometryValidation.h"

#include "VYKFillDictionary.h"
#include "VYKIMfPoint.h"
#include "VYKTezLibrary.h"

namespace {
// GetLowDimensionFromFeature leaves a dimension it cannot find as it was: this marks one.
constexpr short kNoDimension = static_cast<short>(0xFFFF);
}  // namespace

const char* VYKTezDatumGeometryValidation::ClassName() { return "VYKTezDatumGeometryValidation"; }

// Built on its first call with the points' late type; the lines' is added then, so that the
// registration below enters both.
VYKMetaClass* VYKTezDatumGeometryValidation::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKIMmiDatumGeometryValidation::MetaObject(), "HUXZeroDim",
                                             VYKTezLibraryName, sizeof(VYKTezDatumGeometryValidation));
    m->SetExtensionOf("HUXLine");
    return m;
  }();
  return meta;
}

VYKTezDatumGeometryValidation::VYKTezDatumGeometryValidation() = default;
VYKTezDatumGeometryValidation::~VYKTezDatumGeometryValidation() = default;
VYKBaseUnknown* VYKTezDatumGeometryValidation::CreateItself() { return new VYKTezDatumGeometryValidation; }

HRESULT VYKTezDatumGeometryValidation::IsFeatureAccepted(const VYKBaseUnknown_var& candidate, VYKSoftwareConfiguration*,
                                                         unsigned char& accepted) {
  // Without both spec objects the call fails before `accepted` is written, so a caller must test
  // the HRESULT before reading the verdict.
  VYKISpecObject_var feature(GetImpl());
  VYKISpecObject_var offered(candidate);
  if (!feature || !offered) return E_FAIL;

  if (feature->IsSubTypeOf("HUXZeroDim")) {
    if (offered->IsSubTypeOf("HUXZeroDim")) {
      accepted = 1;
      return S_OK;
    }
    // Both start at the marker, so a dimension that is not found can be recognised below. With an
    // own dimension of 0 and none found for the candidate, the two differ and the candidate is
    // refused. With no own dimension the comparison is skipped.
    short own = kNoDimension, theirs = kNoDimension;
    GetLowDimensionFromFeature(feature, own);
    GetLowDimensionFromFeature(offered, theirs);
    if (own != kNoDimension && own != theirs) {
      accepted = 0;
    } else if (!VYKIMfPoint_var(offered)) {
      accepted = 1;
    } else {
      // A feature-modeler point replaces only a datum that is one too.
      accepted = VYKIMfPoint_var(feature) ? 1 : 0;
    }
  } else if (feature->IsSubTypeOf("HUXLine")) {
    // No dimension is compared for lines: the late type alone decides.
    accepted = offered->IsSubTypeOf("HUXLine") ? 1 : 0;
  } else {
    accepted = 0;
  }
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKIMmiDatumGeometryValidationVYKTezDatumGeometryValidation(VYKBaseUnknown* extended,
                                                                                     const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezDatumGeometryValidation::MetaObject(), iid,
                     VYKTezDatumGeometryValidation::CreateItself);
}

static VYKFillDictionary g_registerDatumGeometryValidation(
    VYKTezDatumGeometryValidation::MetaObject(), VYKIMmiDatumGeometryValidation::MetaObject(),
    CreateBOAVYKIMmiDatumGeometryValidationVYKTezDatumGeometryValidation, nullptr, 1);
