/*
 * Helpers that lead from a container or a feature to the factories, the feature catalog and the
 * start-ups, and that set scope and datum mode on a feature. The overloads taking a feature test
 * it, fetch its container through ContainerOf and go on from there. Results come back through
 * reference arguments or smart pointers, and most statuses are built by Status from the fixed
 * numbers below.
 */
#include "VYKTezFactoryUtilities.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "VYKError.h"
#include "VYKICatalogManager.h"
#include "VYKIGeometricalElement.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKListVal.h"
#include "VYKTezBehaviorAttributesList.h"
#include "VYKTezDatumServices.h"

namespace {
constexpr const char* kSource = "VYKTezFactoryUtilities";
constexpr const char kCatalogFile[] = "VYKHybridShape.feat";
// The file name has 19 characters, so 20 bytes with its terminator, which fit in the 22; a longer
// name needs a larger buffer.
constexpr std::size_t kCatalogBufferSize = 22;

// The statuses name this source and a fixed line for each way out, so that a caller can tell
// which step of a utility gave them.
constexpr int kKnowledgeFunctionsLine = 75;
constexpr int kNoGeometricalElementLine = 107;
constexpr int kScopeLine = 117;
constexpr int kNoPartLine = 124;
constexpr int kGeoFactoryLine = 128;
constexpr int kNoFeatureForGeoFactoryLine = 132;
constexpr int kNoFeatureForFactoryLine = 141;
constexpr int kFactoryOfFeatureLine = 145;
constexpr int kFactoryOfContainerLine = 151;
constexpr int kNoFeatureForPrivateFactoryLine = 156;
constexpr int kPrivateFactoryOfFeatureLine = 160;
constexpr int kPrivateFactoryOfContainerLine = 165;

HRESULT Status(bool success, int line) { return VYKError::GetReturn(success ? 1 : 0, nullptr, nullptr, kSource, line); }

// The container of a feature, adopted: GetFeatContainer hands out a new reference.
VYKIContainer_var ContainerOf(const VYKISpecObject_var& feature) {
  // The feature is dereferenced untested, so callers must rule out an empty one first.
  return VYKIContainer_var::Adopt(feature->GetFeatContainer());
}

// The name buffer comes from malloc, so it must go back through free and not delete.
struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};
}  // namespace

// The caller owns the returned buffer and must release it with free; it is null when the
// allocation fails.
char* VYKTezFactoryUtilities::GetHUXCatalogName() {
  auto* name = static_cast<char*>(std::malloc(kCatalogBufferSize));
  if (name) std::memcpy(name, kCatalogFile, sizeof kCatalogFile);
  return name;
}

void VYKTezFactoryUtilities::OpenHUXCatalog(const VYKIContainer_var& container) {
  VYKICatalogManager_var manager(container);
  if (!manager) return;
  // Freed on every path, a failed opening included.
  std::unique_ptr<char, FreeDeleter> name(GetHUXCatalogName());
  // The opened catalog is adopted so that its reference is released on return; the caller gets
  // neither the catalog nor a status.
  VYKICatalog_var catalog =
      VYKICatalog_var::Adopt(manager->OpenCatalog(VYKUnicodeString(name.get()), VYKIContainer::ClassName()));
}

VYKISpecObject_var VYKTezFactoryUtilities::InstanciateHUXStartUp(VYKUnicodeString type,
                                                                 const VYKIContainer_var& container) {
  if (!container) return nullptr;
  VYKIKRVFeatureFactory_var factory(container);
  if (!factory) return nullptr;
  // Both texts are constants: made once, not per call.
  static constinit const VYKUnicodeString file = VYKUnicodeString::Literal(kCatalogFile);
  static constinit const VYKUnicodeString noName;
  return VYKISpecObject_var::Adopt(factory->InstanciateStartUp(type, file, noName));
}

HRESULT VYKTezFactoryUtilities::GetCurrentHUXFactory(const VYKIContainer_var& container, VYKIHUXFactory_var& factory) {
  // The assignment asks the container for the factory interface. The status is the same whether or
  // not one is found, so callers must test the handle itself.
  factory = container;
  return Status(true, kFactoryOfContainerLine);
}

HRESULT VYKTezFactoryUtilities::GetCurrentHUXFactory(const VYKISpecObject_var& feature, VYKIHUXFactory_var& factory) {
  if (!feature) return Status(false, kNoFeatureForFactoryLine);
  // As with the container overload, the status does not tell whether the container has the
  // factory.
  factory = ContainerOf(feature);
  return Status(true, kFactoryOfFeatureLine);
}

HRESULT VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(const VYKIContainer_var& container,
                                                            VYKIHUXPrivateFactory_var& factory) {
  factory = container;
  return Status(true, kPrivateFactoryOfContainerLine);
}

HRESULT VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(const VYKISpecObject_var& feature,
                                                            VYKIHUXPrivateFactory_var& factory) {
  if (!feature) return Status(false, kNoFeatureForPrivateFactoryLine);
  factory = ContainerOf(feature);
  return Status(true, kPrivateFactoryOfFeatureLine);
}

HRESULT VYKTezFactoryUtilities::GetGeoFactory(const VYKIContainer_var& container, VYKGeoFactory_var& factory) {
  VYKIPrtContainer_var part(container);
  if (!part) return Status(false, kNoPartLine);
  // Adopting takes over the reference handed out by the part container; the assignment then asks
  // that object for the interface of the handle.
  factory = VYKBaseUnknown_var::Adopt(part->GetGeometryFactory());
  // Here the status does depend on the handle: 128 goes with both outcomes, and the success flag
  // tells them apart.
  return Status(!!factory, kGeoFactoryLine);
}

HRESULT VYKTezFactoryUtilities::GetGeoFactory(const VYKISpecObject_var& feature, VYKGeoFactory_var& factory) {
  if (!feature) return Status(false, kNoFeatureForGeoFactoryLine);
  // From here the numbers are those of the container overload: a container that is not a part
  // container gives 124, while an empty feature gave 132.
  return GetGeoFactory(ContainerOf(feature), factory);
}

HRESULT VYKTezFactoryUtilities::CreateScope(const VYKISpecObject_var& feature, const VYKBody_var& body) {
  VYKIGeometricalElement_var element(feature);
  if (!element) return Status(false, kNoGeometricalElementLine);
  element->CreateScope();
  // A body is optional: without one the scope is still created and the body list is not set.
  if (!!body) {
    VYKListValVYKBaseUnknown_var bodies(1);
    bodies.Append(body);
    element->SetBodyList(bodies);
  }
  return Status(true, kScopeLine);
}

HRESULT VYKTezFactoryUtilities::SetDatumMode(const VYKISpecObject_var& feature, int mode) {
  // An empty feature is passed over, and the result is S_OK all the same.
  if (!!feature) VYKTezDatumServices::SetDatum(feature->GetImpl(), mode);
  return S_OK;
}

HRESULT VYKTezFactoryUtilities::LoadHUXFenrixFunctions(VYKBoolean&) { return Status(true, kKnowledgeFunctionsLine); }

VYKUnicodeString VYKTezFactoryUtilities::GetIemeAttributeName(const VYKISpecObject_var& feature, int position) {
  VYKUnicodeString name;
  VYKISpecObject_var startUp = VYKISpecObject_var::Adopt(feature->GetStartUp());
  // A start-up itself, or a feature made without one, names no late type of the table.
  if (!startUp) return name;
  // Kept in a named variable because `type` points into its text and is read throughout the loop.
  const VYKUnicodeString startUpName = startUp->GetName();
  const char* type = startUpName.ConvertToChar();

  VYKTezBehaviorAttributesList* list = VYKTezBehaviorAttributesList::GetBehaviorAttributesList();
  if (!list || list->Size() == 0) return name;
  // The list counts from 1, so Size() itself is the last valid index.
  for (int i = 1; i <= list->Size(); ++i) {
    const VYKTezBehaviorAttribute* row = (*list)[i];
    // The terminator and any row without a late type never match, whatever the feature.
    if (!row || !row->_LateType || !*row->_LateType) continue;
    // The first row matching both late type and position wins. With rows (A, 1), (A, 2) and (B,
    // 1), type A at position 2 takes the second; position 3 matches none and the name stays empty.
    if (row->_Position == position && std::strcmp(row->_LateType, type) == 0) {
      name = VYKUnicodeString(row->_Attribute);
      break;
    }
  }
  return name;
}
