/*
 * Turns a pick on a grid into the access object that stands for the picked point, line or plane.
 * CreateRepBRepAccess checks the element type, reads the picked position from the pick path and
 * lets the Make template build the matching implementation, returned through its grid interface. A
 * refused type, an absent path, a failed allocation or a failed cast gives an empty pointer, so
 * callers test the result. The class is registered as the access factory for the late type
 * VYKMFBRP.
 */
#include "VYKTezMfBrpContainerRepBRepAccessFactoryExt.h"

#include <new>

#include "VYKFillDictionary.h"
#include "VYKIRepBRepWYDGridLine.h"
#include "VYKIRepBRepWYDGridPlane.h"
#include "VYKIRepBRepWYDGridPoint.h"
#include "VYKTezLibrary.h"
#include "VYKTezRepBRepGridLineImpl.h"
#include "VYKTezRepBRepGridPlaneImpl.h"
#include "VYKTezRepBRepGridPointImpl.h"

VYKImplementClass(VYKTezMfBrpContainerRepBRepAccessFactoryExt, 4, VYKIRepBRepAccessFactory, "VYKMFBRP",
                  VYKTezLibraryName)

namespace {

// A new object of `Class` through `Itf`, the construction's reference released: the smart
// pointer holds the only one, and the object goes if the cast gives nothing.
template <class Class, class Itf>
VYKBaseUnknown_var Make(const VYKBaseUnknown_var& master, VYKMathPoint& picked, VYKMfRepBRepAccessElementType type) {
  // The non-throwing form makes a failed allocation show as null, which the next line turns into
  // an empty answer.
  Class* object = new (std::nothrow) Class(master, picked, type);
  if (!object) return VYKBaseUnknown_var();
  VYKSmartPtr<Itf> answer(static_cast<VYKBaseUnknown*>(object));
  object->Release();
  if (!answer) return VYKBaseUnknown_var();
  // The result keeps the grid interface itself, not the object's identity.
  VYKBaseUnknown* held = answer.Get();
  // The local smart pointer drops its reference on return, so Adopt needs one of its own: the
  // count goes from 1 to 2 here and is 1 again once the pointer is gone.
  held->AddRef();
  return VYKBaseUnknown_var::Adopt(held);
}

}  // namespace

VYKTezMfBrpContainerRepBRepAccessFactoryExt::VYKTezMfBrpContainerRepBRepAccessFactoryExt() = default;
VYKTezMfBrpContainerRepBRepAccessFactoryExt::~VYKTezMfBrpContainerRepBRepAccessFactoryExt() = default;

VYKBaseUnknown* VYKTezMfBrpContainerRepBRepAccessFactoryExt::CreateItself() {
  return new (std::nothrow) VYKTezMfBrpContainerRepBRepAccessFactoryExt;
}

// The factory interface is tried first; a request it does not answer goes on to the base class,
// whose status is returned.
HRESULT VYKTezMfBrpContainerRepBRepAccessFactoryExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIRepBRepAccessFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

VYKBaseUnknown_var VYKTezMfBrpContainerRepBRepAccessFactoryExt::CreateRepBRepAccess(
    const VYKBaseUnknown_var& master, const VYKBaseUnknown_var&, VYKPickPath* path,
    VYKMfRepBRepAccessElementType type) {
  // This range test depends on the order of the enumerators. What passes it and is neither the
  // point nor a line ends in the default branch of the switch, so a kind added inside the range
  // would be built as a plane.
  if (type < VYKMfGridPoint || type > VYKMfGridPlaneSecondDirection) return VYKBaseUnknown_var();
  VYKMathPoint picked(0.0, 0.0, 0.0);
  if (!path) return VYKBaseUnknown_var();
  VYKMathPointf intersection = path->GetIntersection();
  intersection.GetValue(picked);
  switch (type) {
    case VYKMfGridPoint:
      return Make<VYKTezRepBRepGridPointImpl, VYKIRepBRepWYDGridPoint>(master, picked, type);
    case VYKMfGridLineFirstDirection:
    case VYKMfGridLineSecondDirection:
      return Make<VYKTezRepBRepGridLineImpl, VYKIRepBRepWYDGridLine>(master, picked, type);
    default:
      return Make<VYKTezRepBRepGridPlaneImpl, VYKIRepBRepWYDGridPlane>(master, picked, type);
  }
}

VYKBaseUnknown* CreateBOAVYKIRepBRepAccessFactoryVYKTezMfBrpContainerRepBRepAccessFactoryExt(VYKBaseUnknown* extended,
                                                                                             const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKTezMfBrpContainerRepBRepAccessFactoryExt::MetaObject(), iid,
                     VYKTezMfBrpContainerRepBRepAccessFactoryExt::CreateItself);
}

static VYKFillDictionary g_registerPickPathFactory(
    VYKTezMfBrpContainerRepBRepAccessFactoryExt::MetaObject(), VYKIRepBRepAccessFactory::MetaObject(),
    CreateBOAVYKIRepBRepAccessFactoryVYKTezMfBrpContainerRepBRepAccessFactoryExt, nullptr, 1);
