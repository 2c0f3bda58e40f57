/*
 * Presents the picked point of a grid as a geometric point of dimension 0. The coordinate getters
 * all go through GetMathPoint, which returns the base's picked point, so they agree with one
 * another and the grid itself is not consulted.
 */
#include "VYKTezRepBRepGridPointImpl.h"

#include "TIE_VYKIRepBRepWYDGridPoint.h"
#include "TIE_VYKPoint.h"
#include "VYKTezGridTies.h"
#include "VYKTezLibrary.h"

VYKImplementClass(VYKTezRepBRepGridPointImpl, 1, VYKTezRepBRepAccessImpl, "VYKNull", VYKTezLibraryName)

VYKTezRepBRepGridPointImpl::VYKTezRepBRepGridPointImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                                                       VYKMfRepBRepAccessElementType elementType)
    : VYKTezRepBRepAccessImpl(master, pickedPoint, elementType) {}

VYKTezRepBRepGridPointImpl::~VYKTezRepBRepGridPointImpl() = default;

// As for the grid plane, creation without arguments yields null.
VYKBaseUnknown* VYKTezRepBRepGridPointImpl::CreateItself() { return nullptr; }

VYKMathPoint VYKTezRepBRepGridPointImpl::GetMathPoint() { return GetMathPickedPoint(); }
void VYKTezRepBRepGridPointImpl::GetMathPoint(VYKMathPoint& point) { point = GetMathPoint(); }
void VYKTezRepBRepGridPointImpl::GetCoord(double& x, double& y, double& z) { GetMathPoint().GetCoord(x, y, z); }
double VYKTezRepBRepGridPointImpl::GetX() { return GetMathPoint().GetX(); }
double VYKTezRepBRepGridPointImpl::GetY() { return GetMathPoint().GetY(); }
double VYKTezRepBRepGridPointImpl::GetZ() { return GetMathPoint().GetZ(); }
int VYKTezRepBRepGridPointImpl::GetDimension() { return 0; }

// Whole codes are compared; code 1 is shared with the grid plane, and anything else gives 0.
int VYKTezRepBRepGridPointImpl::IsATypeOf(int typeCode) const { return typeCode == 1 || typeCode == 0x4000002; }

VYKUnicodeString VYKTezRepBRepGridPointImpl::GetAlias() { return VYKTezGridAlias("HUXGridPoint"); }
// The given name is dropped silently, so the alias stays fixed.
void VYKTezRepBRepGridPointImpl::SetAlias(const VYKUnicodeString&) {}

HUX_TEZ_GRID_POINT_INTERFACES(HUX_TEZ_DEFINE_GRID_TIE)
