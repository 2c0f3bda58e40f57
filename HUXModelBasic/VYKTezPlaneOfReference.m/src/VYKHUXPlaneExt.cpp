#include "VYKHUXPlaneExt.h"

#include <algorithm>
#include <vector>

#include "VYKBody.h"
#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKGeoFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIContainer.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKIReplace.h"
#include "VYKISpecAttrAccess.h"
#include "VYKITezInputManager.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKPlane.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezLibrary.h"
#include "VYKTezNameConstants.h"

VYKImplementClass(VYKHUXPlaneExt, 4, VYKIHUXPlane, "HUXPlane", VYKTezLibraryName)

namespace {

using Keys = VYKKeySetVYKHybridShape;

// The explicit plane is a datum; every other kind is not.
constexpr int kExplicitPlane = VYKHUXFactoryProtocol::KindIndex<VYKTezKindFamily::Plane, VYKIHUXPlane>;
// The statuses of GetPosition name this source and fixed lines, so that a caller can tell
// a failed body query from a plane outside a part.
constexpr const char* kSource = "VYKHUXPlaneExt";
constexpr int kBodyErrorLine = 384;
constexpr int kNoPartLine = 392;

// The attribute access of a feature, as the factory asks for it: a platform error raised while
// asking is discarded, and an empty feature has none.
VYKISpecAttrAccess_var AccessOf(VYKBaseUnknown* feature) { return VYKHUXFactoryProtocol::AttributeAccessOf(feature); }

VYKISpecAttrKey* TypeKey(VYKISpecAttrAccess* access) {
  return Keys::GetCatalogKey(&Keys::_keyHUXPlaneType, "VYKHybridShape", "HUXPlane", "Type", access);
}
VYKISpecAttrKey* TypeObjectKey(VYKISpecAttrAccess* access) {
  return Keys::GetCatalogKey(&Keys::_keyHUXPlaneTypeObject, "VYKHybridShape", "HUXPlane", "TypeObject", access);
}
VYKISpecAttrKey* PositionKey(VYKISpecAttrAccess* access) {
  return Keys::GetCatalogKey(&Keys::_keyHUXPlanePosition, "VYKHybridShape", "HUXPlane", "Position", access);
}

VYKISpecAttrKey_var KeyByName(VYKISpecAttrAccess* access, const VYKUnicodeString& name) {
  return VYKISpecAttrKey_var::Adopt(access->GetAttrKey(name.ConvertToChar()));
}

// The plane's type object, when "TypeObject" has a value.
VYKISpecObject_var TypeObjectOf(VYKISpecAttrAccess* plane) {
  VYKISpecAttrKey* key = TypeObjectKey(plane);
  if (!key || !plane->IsValuated(key)) return {};
  return VYKISpecObject_var::Adopt(plane->GetSpecObject(key, 0));
}

// The attribute access of the plane's type object; empty without either.
VYKISpecAttrAccess_var TypeObjectAccessOf(VYKBaseUnknown* plane) {
  VYKISpecAttrAccess_var access = AccessOf(plane);
  if (!access) return {};
  VYKISpecObject_var typeObject = TypeObjectOf(access);
  return AccessOf(typeObject);
}

// Moves `input` from the old type object's aggregating list `attribute` to the new one's, when
// the old one holds it there.
void MoveAggregated(VYKISpecAttrAccess* oldTypeObject, const VYKUnicodeString& attribute,
                    const VYKISpecObject_var& input, const VYKISpecObject_var& newTypeObject) {
  VYKISpecAttrKey_var key = KeyByName(oldTypeObject, attribute);
  if (!key || oldTypeObject->LocateSpecObject(key, input) <= 0) return;
  input->ChangeFather(attribute, newTypeObject, attribute);
}

}  // namespace

VYKHUXPlaneExt::VYKHUXPlaneExt() = default;
VYKHUXPlaneExt::~VYKHUXPlaneExt() = default;
VYKBaseUnknown* VYKHUXPlaneExt::CreateItself() { return new VYKHUXPlaneExt; }

HRESULT VYKHUXPlaneExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXPlane>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKHUXPlaneExt::GetPlaneType(int& type) {
  VYKISpecAttrAccess_var access = AccessOf(GetImpl());
  if (!access) return S_OK;
  VYKISpecAttrKey* key = TypeKey(access);
  if (key && access->IsValuated(key)) type = access->GetInteger(key, 0);
  return S_OK;
}

HRESULT VYKHUXPlaneExt::SetPlaneType(int type, VYKListValVYKISpecObject_var* inputs, int* placements) {
  HRESULT result = S_OK;
  const int count = inputs ? inputs->Size() : 0;
  // Without a caller's array the placements are still kept: the migration reads them back.
  std::vector<int> ownPlacements(static_cast<std::size_t>(count), 0);
  int* placed = placements ? placements : ownPlacements.data();
  if (count > 0) std::fill(placed, placed + count, 0);

  VYKBaseUnknown* feature = GetImpl();
  VYKISpecAttrAccess_var access = AccessOf(feature);
  if (access) {
    VYKISpecAttrKey* typeKey = TypeKey(access);
    // An unvalued plane always changes.
    const int current = typeKey && access->IsValuated(typeKey) ? access->GetInteger(typeKey, 0) : type + 1;
    if (current != type) {
      VYKISpecObject_var plane(static_cast<VYKBaseUnknown*>(this));
      VYKIHUXPrivateFactory_var factory;
      result = VYKTezFactoryUtilities::GetCurrentHUXPrivateFactory(plane, factory);
      if (!!factory) {
        // A kind the factory cannot make gives no type object: the plane then takes the kind
        // with an empty "TypeObject".
        VYKISpecObject_var newTypeObject = factory->CreatePlaneTypeObject(type);
        VYKISpecAttrKey* typeObjectKey = TypeObjectKey(access);
        VYKISpecObject_var oldTypeObject;
        const bool hadTypeObject = typeObjectKey && access->IsValuated(typeObjectKey);
        if (hadTypeObject) oldTypeObject = VYKISpecObject_var::Adopt(access->GetSpecObject(typeObjectKey, 0));

        // The explicit plane exposes no type object; every other kind does.
        const int wanted = type == kExplicitPlane ? 0 : 1;
        if (access->GetAttrFlag(typeObjectKey) != wanted) {
          access->SetAttrFlag(typeObjectKey, wanted);
          access->SetAttrFlag(typeKey, 0);
        }

        // Each input is offered to every position in order, taken ones included: the replace
        // comes before the position is tested. An empty type object has no positions.
        if (count > 0 && !!newTypeObject) {
          VYKIReplace_var replace(newTypeObject);
          const VYKUnicodeString noContext;
          for (int i = 1; i <= count; ++i) {
            VYKISpecObject_var input((*inputs)[i]);
            if (!input) continue;
            for (int j = 1; j <= count; ++j) {
              const VYKUnicodeString name = VYKTezFactoryUtilities::GetIemeAttributeName(newTypeObject, j);
              int status = 0;
              VYKBaseUnknown_var unused;
              if (!!replace) replace->Replace(name, input, noContext, status, unused);
              if (status != 1 || placed[j - 1] != 0) continue;
              // The new type object holds the input now, whether or not an old one aggregated it.
              VYKISpecAttrAccess_var oldAccess = AccessOf(oldTypeObject);
              if (!!oldAccess) {
                MoveAggregated(oldAccess, strHUXCompo, input, newTypeObject);
                MoveAggregated(oldAccess, VYKUnicodeString("_FtrList"), input, newTypeObject);
              }
              placed[j - 1] = i;
              break;
            }
          }
        }

        if (!!plane && hadTypeObject) {
          VYKITezInputManager_var manager(plane);
          if (!!manager) manager->ProcessReplacedInput(oldTypeObject, typeObjectKey);
        }
        access->SetSpecObject(typeObjectKey, newTypeObject, 0);
        access->SetInteger(typeKey, type, 0);
      }
    }
  }
  access = nullptr;

  VYKTezDatumServices::SetDatum(feature, type == kExplicitPlane ? 1 : 0);
  return result;
}

HRESULT VYKHUXPlaneExt::GetOrientation(int& orientation) {
  orientation = 1;
  VYKISpecAttrAccess_var typeObject = TypeObjectAccessOf(GetImpl());
  if (!typeObject) return E_FAIL;
  VYKISpecAttrKey_var key = KeyByName(typeObject, strHUXOrientation);
  if (!!key && typeObject->IsValuated(key) && typeObject->GetBoolean(key, 0)) orientation = -1;
  return S_OK;
}

HRESULT VYKHUXPlaneExt::SetOrientation(int orientation) {
  const VYKBoolean inverted = orientation == -1 ? 1 : 0;
  VYKISpecAttrAccess_var typeObject = TypeObjectAccessOf(GetImpl());
  if (!typeObject) return E_FAIL;
  VYKISpecAttrKey_var key = KeyByName(typeObject, strHUXOrientation);
  if (!!key) typeObject->SetBoolean(key, inverted, 0);
  return S_OK;
}

HRESULT VYKHUXPlaneExt::InvertOrientation() {
  VYKISpecAttrAccess_var typeObject = TypeObjectAccessOf(GetImpl());
  if (!typeObject) return E_FAIL;
  VYKISpecAttrKey_var key = KeyByName(typeObject, strHUXOrientation);
  if (!!key) {
    const bool inverted = typeObject->IsValuated(key) && typeObject->GetBoolean(key, 0);
    typeObject->SetBoolean(key, inverted ? 0 : 1, 0);
  }
  return S_OK;
}

HRESULT VYKHUXPlaneExt::GetStoredPosition(double& x, double& y, double& z) {
  VYKISpecAttrAccess_var access = AccessOf(GetImpl());
  if (!access) return E_FAIL;
  VYKISpecAttrKey* key = PositionKey(access);
  if (access->GetListSize(key) < 3) return E_FAIL;
  x = access->GetDouble(key, 1);
  y = access->GetDouble(key, 2);
  z = access->GetDouble(key, 3);
  return S_OK;
}

HRESULT VYKHUXPlaneExt::GetPosition(double& x, double& y, double& z) {
  const HRESULT stored = GetStoredPosition(x, y, z);
  if (FAILED(stored)) return stored;

  VYKISpecObject_var plane(static_cast<VYKBaseUnknown*>(this));
  if (!plane) return S_OK;

  VYKBody_var body;
  VYKIGeometricalElement_var element(plane);
  if (!!element) {
    VYKTry { body = VYKBody_var::Adopt(element->GetBodyResult()); }
    VYKCatch(VYKError, err) { return VYKError::GetReturn(2, err, this, kSource, kBodyErrorLine); }
    VYKEndTry;
  }

  VYKIPrtContainer_var part = VYKIContainer_var::Adopt(plane->GetFeatContainer());
  if (!part) return VYKError::GetReturn(0, nullptr, this, kSource, kNoPartLine);
  VYKGeoFactory_var factory = VYKBaseUnknown_var::Adopt(part->GetGeometryFactory());

  if (!body || !factory || body->GetNbDomains() < 1) return S_OK;
  VYKDomain_var domain = body->GetDomain(1);
  if (!domain || domain->GetLowDimension() != 2) return S_OK;
  VYKCell_var cell = domain->GetCell(1);
  if (!cell) return S_OK;
  VYKPlane_var geometry(cell->GetGeometry().Get());
  if (!geometry) return S_OK;

  VYKMathPlane built;
  geometry->GetAxis(built);
  const VYKMathPoint point(x, y, z);
  // A point at the plane's origin, within the resolution, is taken as it is.
  if (built.GetOrigin().DistanceTo(point) > factory->GetResolution(0)) {
    const VYKMathPoint projected = built.Projection(point);
    x = projected.GetX();
    y = projected.GetY();
    z = projected.GetZ();
  }
  return S_OK;
}

HRESULT VYKHUXPlaneExt::SetPosition(double x, double y, double z) {
  VYKISpecAttrAccess_var access = AccessOf(GetImpl());
  if (!access) return S_OK;
  VYKISpecAttrKey* key = PositionKey(access);
  access->UnsetValue(key);
  // Index 0 appends: the list holds exactly the three values afterwards.
  access->SetDouble(key, x, 0);
  access->SetDouble(key, y, 0);
  access->SetDouble(key, z, 0);
  return S_OK;
}

HRESULT VYKHUXPlaneExt::RemovePosition() {
  VYKISpecAttrAccess_var access = AccessOf(GetImpl());
  if (!access) return S_OK;
  access->UnsetValue(PositionKey(access));
  return S_OK;
}

int VYKHUXPlaneExt::IsModifiable() {
  VYKISpecAttrAccess_var access(static_cast<VYKBaseUnknown*>(this));
  if (!access) return 1;
  VYKISpecAttrKey_var key = KeyByName(access, VYKUnicodeString("NO_MODIFY"));
  return !key ? 1 : 0;
}

VYKBaseUnknown* CreateBOAVYKIHUXPlaneVYKHUXPlaneExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXPlaneExt::MetaObject(), iid, VYKHUXPlaneExt::CreateItself);
}

static VYKFillDictionary g_registerPlane(VYKHUXPlaneExt::MetaObject(), VYKIHUXPlane::MetaObject(),
                                         CreateBOAVYKIHUXPlaneVYKHUXPlaneExt, nullptr, 1);
