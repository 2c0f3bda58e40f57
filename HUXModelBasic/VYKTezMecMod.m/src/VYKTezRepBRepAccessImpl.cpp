/*
 * Represents a picked grid element as an access object made of a master feature, a picked point
 * and an element type, the state that the grid point, line and plane classes share. Questions
 * about container, document and connections are answered by way of the master. The object can
 * identify itself in 16 octets, turn itself into a real feature through FeaturizeF, and place
 * itself at the end of a display path. Having no geometry of its own, it gives the
 * geometric-object operations a fixed answer or an error, chosen by name in the table of macros
 * near the end.
 */
#include "VYKTezRepBRepAccessImpl.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "VYKIHUXGrid.h"
#include "VYKIHUXWorkingSupportSubElemsFactory.h"
#include "VYKIPathAccess.h"
#include "VYKISymbolicLink.h"
#include "VYKInterfaceLookup.h"
#include "VYKMfBRepServices.h"
#include "VYKTezLibrary.h"
#include "VYKTezRaise.h"

VYKImplementClass(VYKTezRepBRepAccessImpl, 1, VYKImplementationAdapter, "VYKNull", VYKTezLibraryName)

namespace {

// The first two words of every identifier.
constexpr std::int32_t kIdentifierHead[2] = {0, 1};
// Four words of 4 octets each: the two head words, the number from GetDiezele and the element
// type.
constexpr unsigned long kIdentifierLength = 16;

// The grid element classes, in the order the kind is asked for.
enum class GridKind { None, Line, Point, Plane };
// The classes are asked for by name, so this base needs none of their headers; the strings must
// match the class names exactly. An object of another class gives None, which FeaturizeF answers
// with an empty result.
GridKind KindOf(const VYKBaseUnknown& object) {
  if (object.IsAKindOf("VYKTezRepBRepGridLineImpl")) return GridKind::Line;
  if (object.IsAKindOf("VYKTezRepBRepGridPointImpl")) return GridKind::Point;
  if (object.IsAKindOf("VYKTezRepBRepGridPlaneImpl")) return GridKind::Plane;
  return GridKind::None;
}

// What GetNamingContext gave, as a smart pointer of `Itf`; the pointer it gave is released.
template <class Itf>
VYKSmartPtr<Itf> NamingContextAs(VYKTezRepBRepAccessImpl& object, const char* interfaceName) {
  VYKBaseUnknown_var context = VYKBaseUnknown_var::Adopt(object.GetNamingContext(interfaceName));
  return VYKSmartPtr<Itf>(context);
}

}  // namespace

VYKTezRepBRepAccessImpl::VYKTezRepBRepAccessImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                                                 VYKMfRepBRepAccessElementType elementType)
    : _master(master.Get()), _pickedPoint(pickedPoint), _elementType(elementType) {}

VYKTezRepBRepAccessImpl::~VYKTezRepBRepAccessImpl() = default;

// An object needs a master, a point and an element type, which this creator without arguments
// cannot supply, so it gives null.
VYKBaseUnknown* VYKTezRepBRepAccessImpl::CreateItself() { return nullptr; }

VYKMathPoint VYKTezRepBRepAccessImpl::GetMathPickedPoint() { return _pickedPoint; }
VYKBaseUnknown_var VYKTezRepBRepAccessImpl::GetMasterFeature() { return _master.Get(); }
VYKMfRepBRepAccessElementType VYKTezRepBRepAccessImpl::GetWYDRepOrientation() { return _elementType; }

// The naming context is the master feature itself, seen through the interface of the given name.
// The caller owns the returned pointer and must release it, as NamingContextAs does by adopting
// it; without a master the result is null.
VYKBaseUnknown* VYKTezRepBRepAccessImpl::GetNamingContext(const char* interfaceName) {
  VYKBaseUnknown_var master = GetMasterFeature();
  return master ? VYKQueryInterfaceByName(master, interfaceName) : nullptr;
}

VYKIContainer_var VYKTezRepBRepAccessImpl::GetBRepContainer() const {
  // The naming context is read through the object's own (non-const) operation.
  auto& self = const_cast<VYKTezRepBRepAccessImpl&>(*this);
  return NamingContextAs<VYKIContainer>(self, VYKBaseUnknown::ClassName());
}

// The document is that of the master's BRep container; a container that is not linkable gives
// null, which ExtractPathElement has to allow for.
VYKIDocument* VYKTezRepBRepAccessImpl::GetDocument() {
  VYKILinkableObject_var linkable(VYKMfBRepServices::GetBRepContainer(GetMasterFeature()));
  return linkable ? linkable->GetDocument() : nullptr;
}

VYKISymbolicLink* VYKTezRepBRepAccessImpl::GetSymbolicLink() {
  return VYKLink_BindInterface(GetImpl(), VYKISymbolicLink::ClassName());
}

// The picked point is not written, so two picks on one master with the same element type differ in
// nothing that this identifier records.
void VYKTezRepBRepAccessImpl::GetIdentifier(_SEQUENCE_octet& identifier, unsigned char& flag) {
  std::int32_t words[4] = {kIdentifierHead[0], kIdentifierHead[1], VYKMfBRepServices::GetDiezele(GetMasterFeature()),
                           static_cast<std::int32_t>(_elementType)};
  unsigned char octets[4][4];
  for (int w = 0; w < 4; ++w) {
    // Converts the word in place, so it has to come before the copy of its octets.
    WindowsFormat(words[w]);
    std::memcpy(octets[w], &words[w], 4);
  }
  identifier.maximum(kIdentifierLength);
  // The sequence must have its full length before the loop writes to it by index.
  identifier.length(kIdentifierLength);
  // The octets follow word by word: i = 9 takes octets[2][1], the second octet of the GetDiezele
  // number.
  for (unsigned long i = 0; i < kIdentifierLength; ++i) identifier[i] = octets[i / 4][i % 4];
  flag = 0;
}

char* VYKTezRepBRepAccessImpl::GetName(VYKNameKind) { return nullptr; }
_SEQUENCE_octet VYKTezRepBRepAccessImpl::GetName_B(VYKNameKind) { return {}; }
_SEQUENCE_octet VYKTezRepBRepAccessImpl::GetAdditionalInfos() { return {}; }
_SEQUENCE_octet VYKTezRepBRepAccessImpl::GetLastModificationId() { return {}; }
_SEQUENCE_octet VYKTezRepBRepAccessImpl::GetLocatorType() { return {}; }

VYKISpecObject_var VYKTezRepBRepAccessImpl::FeaturizeF() {
  VYKISpecObject_var result;
  VYKBaseUnknown_var master = GetMasterFeature();
  if (!master) return result;
  const GridKind kind = KindOf(*this);
  if (kind == GridKind::None) return result;
  // The new feature is made by the factory of the container that holds the master's
  // specifications. If that container does not offer the factory, the result stays empty.
  VYKIHUXWorkingSupportSubElemsFactory_var factory(VYKMfBRepServices::GetSpecContainer(master));
  if (!factory) return result;
  switch (kind) {
    case GridKind::Line:
      result = factory->CreateGridTranslateElement(this);
      break;
    case GridKind::Point:
      result = factory->CreateGridPoint(this);
      break;
    case GridKind::Plane:
      result = factory->CreateGridPlane(this);
      break;
    // Already turned away above; listed so that the switch names every kind.
    case GridKind::None:
      break;
  }
  return result;
}

// Every operation in the list gets the same body: whatever its parameters, the answer is that of
// FeaturizeF.
#define HUX_TEZ_FEATURIZE_AS_F(Operation, Parameters) \
  VYKISpecObject_var VYKTezRepBRepAccessImpl::Operation Parameters { return FeaturizeF(); }
HUX_TEZ_FEATURIZE_OPERATIONS(HUX_TEZ_FEATURIZE_AS_F)
#undef HUX_TEZ_FEATURIZE_AS_F

VYKPathElement* VYKTezRepBRepAccessImpl::ExtractPathElement() {
  VYKIDocument* document = GetDocument();
  // An object without a document counts as authorized and takes the first branch.
  const bool authorized = !document || VYKMfBRepServices::SpecContainerAuthorized(document);
  VYKIPathAccess_var access;
  if (authorized) {
    // On the authorized way the path starts from the father of the grid feature. If the master is
    // no grid or has no father, access stays empty.
    VYKIHUXGrid_var grid(GetMasterFeature());
    VYKISpecObject_var feature(grid);
    if (!!feature) {
      VYKISpecObject_var father = VYKISpecObject_var::Adopt(feature->GetFather());
      if (!!father) access = father;
    }
  } else {
    VYKIContainer_var container = NamingContextAs<VYKIContainer>(*this, VYKBaseUnknown::ClassName());
    // Otherwise the path starts from the specification container reached through the naming
    // context, not from the grid's father.
    access = VYKMfBRepServices::GetSpecContainer(container);
  }
  // With no starting point an empty path is made, so the result then holds this object alone.
  VYKPathElement* path = !!access ? access->GetPathElement() : new VYKPathElement;
  // This object is always the last element added. A null path from GetPathElement is returned as
  // null.
  if (path) path->AddChildElement(this, nullptr);
  return path;
}

int VYKTezRepBRepAccessImpl::GetOrientation(const VYKBaseUnknown_var&) { return 0; }
VYKMathPoint VYKTezRepBRepAccessImpl::GetFavoritePoint(const VYKBaseUnknown_var&) const { return {}; }

// The master answers as the connectable; the result is empty if there is no master or it lacks
// that interface.
VYKIConnectable_var VYKTezRepBRepAccessImpl::GiveAssociatedConnectable() {
  return NamingContextAs<VYKIConnectable>(*this, VYKIConnectable::ClassName());
}
void VYKTezRepBRepAccessImpl::SetConnectorElement(VYKILinkableObject_var) {}
VYKUnicodeString VYKTezRepBRepAccessImpl::GiveConnectorType() { return {}; }
VYKListValVYKBaseUnknown_var* VYKTezRepBRepAccessImpl::ListConnections() { return nullptr; }
VYKListValVYKUnicodeString* VYKTezRepBRepAccessImpl::ListFamilies() { return nullptr; }
// Each call makes a new transformation and keeps no pointer to it here.
VYKMathTransformation* VYKTezRepBRepAccessImpl::GiveContext() { return new VYKMathTransformation; }

// Both arguments are ignored: the object evaluates to itself, as a list of one element.
VYKListValVYKBaseUnknown_var VYKTezRepBRepAccessImpl::Evaluate(const char*, VYKMathTransformation*) {
  VYKListValVYKBaseUnknown_var self;
  self.Append(VYKBaseUnknown_var(static_cast<VYKBaseUnknown*>(this)));
  return self;
}

VYKILinkableObject_var VYKTezRepBRepAccessImpl::GiveReferenceObject() {
  return VYKILinkableObject_var(static_cast<VYKBaseUnknown*>(this));
}

// The geometric-object operations, one answer for each name (overloads answer alike).
namespace {

// The first two values let the operation return; the last two make it raise an error.
enum class GeoAnswer { Tolerance, Null, Impossible, NotYet };

template <class Result>
Result Answer(GeoAnswer answer, int line) {
  // The line comes in as an argument because __LINE__ written here would name this template for
  // every operation.
  if (answer == GeoAnswer::Impossible) VYKTezRaise<VYKMfErrImpossibleOperation>(line, __FILE__);
  if (answer == GeoAnswer::NotYet) VYKTezRaise<VYKMfErrNotYetImplemented>(line, __FILE__);
  // Tolerance and Null are not tested: the return type alone decides, at compile time. A tolerance
  // reference is bound to the default tolerance, a void operation returns nothing, and other types
  // give their empty value, such as 0 or a null pointer.
  if constexpr (std::is_same_v<Result, const VYKTolerance&>)
    return VYKGetDefaultTolerance();
  else if constexpr (!std::is_void_v<Result>)
    return Result{};
}

}  // namespace

// The operation macro at the end pastes each name from the geometry table onto HUX_TEZ_GEO_, so
// each operation there needs a line here or the file does not compile. GetContainer, for example,
// finds Null and returns a null result.
#define HUX_TEZ_GEO_GetToleranceObject GeoAnswer::Tolerance
#define HUX_TEZ_GEO_GetContainer GeoAnswer::Null
#define HUX_TEZ_GEO_GetImplementJOM GeoAnswer::Null
#define HUX_TEZ_GEO_IsImplementJOMRemoved GeoAnswer::Null
#define HUX_TEZ_GEO_IsSameTypeAs GeoAnswer::Null
#define HUX_TEZ_GEO_IsJOMGen1 GeoAnswer::Null
#define HUX_TEZ_GEO_ApplyTransformation GeoAnswer::Impossible
#define HUX_TEZ_GEO_Check GeoAnswer::Impossible
#define HUX_TEZ_GEO_CloneAndMove3D GeoAnswer::Impossible
#define HUX_TEZ_GEO_Completed GeoAnswer::Impossible
#define HUX_TEZ_GEO_CompletedFreeze GeoAnswer::Impossible
#define HUX_TEZ_GEO_GetAllLinks GeoAnswer::Impossible
#define HUX_TEZ_GEO_GetLinks GeoAnswer::Impossible
#define HUX_TEZ_GEO_GetPersistentTag GeoAnswer::Impossible
#define HUX_TEZ_GEO_GetUseCount GeoAnswer::Impossible
// VYKTezRepBRepGridLineImpl has its own IsATypeOf, which answers instead of raising.
#define HUX_TEZ_GEO_IsATypeOf GeoAnswer::Impossible
#define HUX_TEZ_GEO_IsDeepConfused GeoAnswer::Impossible
#define HUX_TEZ_GEO_IsExplicit GeoAnswer::Impossible
#define HUX_TEZ_GEO_IsModifiable GeoAnswer::Impossible
#define HUX_TEZ_GEO_Move3D GeoAnswer::Impossible
#define HUX_TEZ_GEO_SetExplicit GeoAnswer::Impossible
#define HUX_TEZ_GEO_SetMode GeoAnswer::Impossible
#define HUX_TEZ_GEO_Clone GeoAnswer::NotYet
#define HUX_TEZ_GEO_DeleteAllAttribute GeoAnswer::NotYet
#define HUX_TEZ_GEO_DeleteAttribute GeoAnswer::NotYet
#define HUX_TEZ_GEO_GetAdvancedBoundingBox GeoAnswer::NotYet
#define HUX_TEZ_GEO_GetAdvancedBox GeoAnswer::NotYet
#define HUX_TEZ_GEO_GetAttribute GeoAnswer::NotYet
#define HUX_TEZ_GEO_GetBoundingBox GeoAnswer::NotYet
#define HUX_TEZ_GEO_GetInternalMaxAdvancedBoundingBox GeoAnswer::NotYet
#define HUX_TEZ_GEO_GetListAttribute GeoAnswer::NotYet
#define HUX_TEZ_GEO_GetNextAttribute GeoAnswer::NotYet
#define HUX_TEZ_GEO_HasBeenCompletedAsNoMoreModifiable GeoAnswer::NotYet
#define HUX_TEZ_GEO_HasBeenLoaded GeoAnswer::NotYet
#define HUX_TEZ_GEO_IsAdvancedBoundingBoxTypeAvailable GeoAnswer::NotYet
#define HUX_TEZ_GEO_PropagateQuery GeoAnswer::NotYet
#define HUX_TEZ_GEO_PutAttribute GeoAnswer::NotYet
#define HUX_TEZ_GEO_ReleaseAttribute GeoAnswer::NotYet

// Each raise carries the line of the operation's row in the geometry table.
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  Result VYKTezRepBRepAccessImpl::Name Parameters Qualifier {         \
    VYKTezIgnore Arguments;                                           \
    return Answer<Result>(HUX_TEZ_GEO_##Name, __LINE__);              \
  }
#include "VYKGeometry.def"
#undef VYK_OPERATION
