#pragma once
// What the headers of the kind interfaces share: the setter lists of VYKHUXKinds.def, every
// kind interface and its smart pointer declared up front (a setter may take another kind's
// smart pointer), and the macros that turn a setter row into an operation.
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKISpecObject.h"
#include "VYKListVal.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKMathVector.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

using VYKListValVYKUnicodeString = VYKListVal<VYKUnicodeString>;

#define VYK_HUX_KIND(Itf, LateType) \
  class VYKExport Itf;              \
  VYKDeclareHandler(Itf);           \
  extern VYKExport const IID IID_##Itf;
#include "VYKHUXKinds.def"

#define VYK_HUX_CAT(a, b) VYK_HUX_CAT_(a, b)
#define VYK_HUX_CAT_(a, b) a##b
#define VYK_HUX_UNPACK(...) __VA_ARGS__

// VYK_HUX_MAP(M, x1, ... xn) is M(1, x1), ..., M(n, xn); up to eight arguments.
#define VYK_HUX_COUNT(...) VYK_HUX_COUNT_(__VA_ARGS__ __VA_OPT__(, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define VYK_HUX_COUNT_(a1, a2, a3, a4, a5, a6, a7, a8, n, ...) n
#define VYK_HUX_MAP(M, ...) VYK_HUX_CAT(VYK_HUX_MAP_, VYK_HUX_COUNT(__VA_ARGS__))(M __VA_OPT__(, ) __VA_ARGS__)
#define VYK_HUX_MAP_0(M)
#define VYK_HUX_MAP_1(M, x1) M(1, x1)
#define VYK_HUX_MAP_2(M, x1, x2) M(1, x1), M(2, x2)
#define VYK_HUX_MAP_3(M, x1, x2, x3) M(1, x1), M(2, x2), M(3, x3)
#define VYK_HUX_MAP_4(M, x1, x2, x3, x4) M(1, x1), M(2, x2), M(3, x3), M(4, x4)
#define VYK_HUX_MAP_5(M, x1, x2, x3, x4, x5) M(1, x1), M(2, x2), M(3, x3), M(4, x4), M(5, x5)
#define VYK_HUX_MAP_6(M, x1, x2, x3, x4, x5, x6) M(1, x1), M(2, x2), M(3, x3), M(4, x4), M(5, x5), M(6, x6)
#define VYK_HUX_MAP_7(M, x1, x2, x3, x4, x5, x6, x7) \
  M(1, x1), M(2, x2), M(3, x3), M(4, x4), M(5, x5), M(6, x6), M(7, x7)
#define VYK_HUX_MAP_8(M, x1, x2, x3, x4, x5, x6, x7, x8) \
  M(1, x1), M(2, x2), M(3, x3), M(4, x4), M(5, x5), M(6, x6), M(7, x7), M(8, x8)

// One (Type, "Role") pair as parameter `a<i>`.
#define VYK_HUX_PARAM(i, pair) VYK_HUX_PARAM_(i, VYK_HUX_UNPACK pair)
#define VYK_HUX_PARAM_(i, ...) VYK_HUX_PARAM__(i, __VA_ARGS__)
#define VYK_HUX_PARAM__(i, Type, Role) Type a##i

// A reader row as the interface's own (non-virtual) operation.
#define VYK_HUX_READER_DECL(Itf, Reader, Type, Role) HRESULT Reader(Type& value);

// A setter row as the interface's pure operation.
#define VYK_HUX_PURE_SETTER(Itf, Setter, ...) virtual HRESULT Setter(VYK_HUX_MAP(VYK_HUX_PARAM, __VA_ARGS__)) = 0;
// A reader row as the interface's pure operation.
#define VYK_HUX_PURE_READER(Itf, Reader, Type, Role) virtual Type Reader() = 0;
