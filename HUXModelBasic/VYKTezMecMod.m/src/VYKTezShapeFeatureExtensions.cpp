// The per-type shape-feature extensions and their registrations: the eight body extensions
// first, then kind by kind the six ties of the shape-feature extension.
#include "VYKTezShapeFeatureExtensions.h"

#include <new>

#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"
#include "VYKTezImplementationLookup.h"
#include "VYKTezLibrary.h"

// Expanded once for each row of the kinds list. Body and extension look up the same creation
// function but keep separate static caches, both null until first use. Only the extension passes
// on the row's Flushes value; the body always passes false. The nothrow creation returns null when
// memory runs out. The ties named at the end need their macro only when the list is included, so
// it can be defined below.
#define HUX_SHAPE_KIND(LateType, Body, Ext, Function, Flushes)                                    \
  VYKImplementClass(Body, 4, VYKIShapeFeatureBody, #LateType, VYKTezLibraryName)                  \
  VYKImplementClass(Ext, 3, VYKBaseUnknown, #LateType, VYKTezLibraryName)                         \
  VYKITezShapeFeature* Body::_implementation = nullptr;                                           \
  VYKITezShapeFeature* Ext::_implementation = nullptr;                                            \
  VYKBaseUnknown* Body::CreateItself() { return new (std::nothrow) Body; }                        \
  VYKBaseUnknown* Ext::CreateItself() { return new (std::nothrow) Ext; }                          \
  VYKITezShapeFeature* Body::GetShapeFeatureImpl() {                                              \
    return VYKTezFindImplementation(_implementation, Function, false);                            \
  }                                                                                               \
  VYKITezShapeFeature* Ext::GetShapeFeatureImpl() {                                               \
    return VYKTezFindImplementation(_implementation, Function, Flushes);                          \
  }                                                                                               \
  VYKBaseUnknown* CreateBOAVYKIShapeFeatureBody##Body(VYKBaseUnknown* extended, const IID& iid) { \
    return ToCreateBOA(extended, nullptr, Body::MetaObject(), iid, Body::CreateItself);           \
  }                                                                                               \
  HUX_SHAPE_TIE(VYKIPrtProceduralView, Ext)                                                       \
  HUX_SHAPE_TIE(VYKIShapeFeatureBodyPro, Ext)                                                     \
  HUX_SHAPE_TIE(VYKIShapeFeatureProperties, Ext)                                                  \
  HUX_SHAPE_TIE(VYKIShapeFeaturePropertiesPro, Ext)                                               \
  HUX_SHAPE_TIE(VYKIShapeInOutAccess, Ext)                                                        \
  HUX_SHAPE_TIE(VYKIShapeInOutPlugs, Ext)
// The cast from the base pointer to Ext holds because the object handed to the lambda is the one
// made by Ext::CreateItself, given in the same call. Pairing one class's creator with another
// class's cast would compile and then fail at run time.
#define HUX_SHAPE_TIE(Itf, Ext)                                                                                 \
  VYKBaseUnknown* CreateTIE##Itf##Ext(VYKBaseUnknown* extended, const IID& iid) {                               \
    return Tie_Construct(                                                                                       \
        extended, Ext::MetaObject(), iid, Ext::CreateItself,                                                    \
        [](VYKBaseUnknown* impl) -> VYKBaseUnknown* { return new VYKTie##Itf<Ext>(static_cast<Ext*>(impl)); }); \
  }
#include "VYKTezShapeFeatureKinds.def"
#undef HUX_SHAPE_TIE

namespace {

// The second pass over the same rows. Each row defines a static object whose constructor runs when
// the library loads, and within one file such objects are built in the order written. A separate
// pass therefore puts all eight bodies ahead of the ties.
#define HUX_SHAPE_KIND(LateType, Body, Ext, Function, Flushes)                               \
  VYKFillDictionary g_register##Body(Body::MetaObject(), VYKIShapeFeatureBody::MetaObject(), \
                                     CreateBOAVYKIShapeFeatureBody##Body, nullptr, 1);
#include "VYKTezShapeFeatureKinds.def"

// Interface and class are both pasted into the names, which keeps the objects distinct: eight
// kinds with six interfaces give 48. The pasted creation function must be one that the tie macro
// above has defined.
#define HUX_SHAPE_TIE_REGISTRATION(Itf, Ext) \
  VYKFillDictionary g_register##Itf##Ext(Ext::MetaObject(), Itf::MetaObject(), CreateTIE##Itf##Ext, nullptr, 1);
// The third pass. These six interfaces must match the six in the first pass: one listed only here
// fails to compile, and one listed only there has a tie that is never registered.
#define HUX_SHAPE_KIND(LateType, Body, Ext, Function, Flushes)   \
  HUX_SHAPE_TIE_REGISTRATION(VYKIPrtProceduralView, Ext)         \
  HUX_SHAPE_TIE_REGISTRATION(VYKIShapeFeatureBodyPro, Ext)       \
  HUX_SHAPE_TIE_REGISTRATION(VYKIShapeFeatureProperties, Ext)    \
  HUX_SHAPE_TIE_REGISTRATION(VYKIShapeFeaturePropertiesPro, Ext) \
  HUX_SHAPE_TIE_REGISTRATION(VYKIShapeInOutAccess, Ext)          \
  HUX_SHAPE_TIE_REGISTRATION(VYKIShapeInOutPlugs, Ext)
#include "VYKTezShapeFeatureKinds.def"
#undef HUX_SHAPE_TIE_REGISTRATION

}  // namespace
