/*
 * Decides whether a feature may act as an import source, answering with a flag of 1 or 0 by
 * feature type. Points are judged by their kind, lines by whether they have a support, and
 * multi-extracts and intersections always get 0. The extension is declared for five late types and
 * enters the interface dictionary when the library loads.
 */
#include "VYKTezSourceDescriptionForImport.h"

#include "VYKFillDictionary.h"
#include "VYKIHUXLine.h"
#include "VYKIHUXLineAngle.h"
#include "VYKIHUXLineBisecting.h"
#include "VYKIHUXLinePtDir.h"
#include "VYKIHUXLinePtPt.h"
#include "VYKIHUXLineTangency.h"
#include "VYKIHUXPoint.h"
#include "VYKISpecObject.h"
#include "VYKTezLibrary.h"

namespace {

// The point kind of the centre point.
constexpr int kCentrePoint = 4;

// The support of a line through its kind's own interface; empty for a kind that has none.
template <class KindInterface>
VYKISpecObject_var SupportOf(VYKBaseUnknown* line) {
  // Stays empty both when the line lacks the interface and when GetSupport writes nothing, so
  // callers see the two cases alike.
  VYKISpecObject_var support;
  if (KindInterface kind(line); kind) kind->GetSupport(support);
  return support;
}

// Kinds without a case, such as 4 and 5, give an empty support, which leaves the flag at 1.
VYKISpecObject_var LineSupport(VYKBaseUnknown* line, int kind) {
  switch (kind) {
    case 0:
      return SupportOf<VYKIHUXLinePtPt_var>(line);
    case 1:
      return SupportOf<VYKIHUXLinePtDir_var>(line);
    case 2:
      return SupportOf<VYKIHUXLineAngle_var>(line);
    case 3:
      return SupportOf<VYKIHUXLineTangency_var>(line);
    case 6:
      return SupportOf<VYKIHUXLineBisecting_var>(line);
    default:
      return nullptr;
  }
}

}  // namespace

const char* VYKTezSourceDescriptionForImport::ClassName() { return "VYKTezSourceDescriptionForImport"; }

VYKMetaClass* VYKTezSourceDescriptionForImport::MetaObject() {
  // The lambda runs once, on the first call, so the further late types are not added again by
  // later calls.
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKIMmiSourceDescriptionForImport::MetaObject(),
                                             "HUXPoint", VYKTezLibraryName, sizeof(VYKTezSourceDescriptionForImport));
    for (const char* lateType : {"HUXLine", "HUXPlane", "HUXMultiExtract", "HUXIntersect"}) m->SetExtensionOf(lateType);
    return m;
  }();
  return meta;
}

VYKTezSourceDescriptionForImport::VYKTezSourceDescriptionForImport() = default;
VYKTezSourceDescriptionForImport::~VYKTezSourceDescriptionForImport() = default;
VYKBaseUnknown* VYKTezSourceDescriptionForImport::CreateItself() { return new VYKTezSourceDescriptionForImport; }

HRESULT VYKTezSourceDescriptionForImport::GetImportSourceFlag(unsigned char& flag) {
  // Set before any check, so the caller reads 1 even when E_FAIL is returned.
  flag = 1;
  VYKISpecObject_var feature(GetImpl());
  if (!feature) return E_FAIL;
  if (feature->IsSubTypeOf("HUXPoint")) {
    if (VYKIHUXPoint_var point(feature); point) {
      // If the kind is not written it stays 0, which is not the centre point, and the flag remains
      // 1.
      int kind = 0;
      point->GetPointType(kind);
      if (kind == kCentrePoint) flag = 0;
    }
    return S_OK;
  }
  if (feature->IsSubTypeOf("HUXLine")) {
    if (VYKIHUXLine_var line(feature); line) {
      // Here an unwritten kind of 0 selects the point-to-point case, so that interface is still
      // tried.
      int kind = 0;
      line->GetLineType(kind);
      if (LineSupport(feature, kind)) flag = 0;
    }
    return S_OK;
  }
  // A HUXPlane reaches this line, matches neither name and keeps the flag at 1.
  if (feature->IsSubTypeOf("HUXMultiExtract") || feature->IsSubTypeOf("HUXIntersect")) flag = 0;
  return S_OK;
}

VYKBaseUnknown* CreateBOAVYKIMmiSourceDescriptionForImportVYKTezSourceDescriptionForImport(VYKBaseUnknown* extended,
                                                                                           const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezSourceDescriptionForImport::MetaObject(), iid,
                     VYKTezSourceDescriptionForImport::CreateItself);
}

static VYKFillDictionary g_registerSourceDescriptionForImport(
    VYKTezSourceDescriptionForImport::MetaObject(), VYKIMmiSourceDescriptionForImport::MetaObject(),
    CreateBOAVYKIMmiSourceDescriptionForImportVYKTezSourceDescriptionForImport, nullptr, 1);
