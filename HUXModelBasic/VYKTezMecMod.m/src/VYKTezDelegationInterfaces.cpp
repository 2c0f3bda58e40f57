// The delegation interfaces of the run-time implementation library: identifiers and
// metaclasses (class kind 1, late type "0"), and the library's internal error.
#include "VYKITezShapeFeature.h"
#include "VYKITezSpecObject.h"
#include "VYKMetaClass.h"
#include "VYKTezImplementationLookup.h"
#include "VYKTezLibrary.h"

// The macro below reaches these through IID_ followed by the interface name, so an interface added
// to the list needs an identifier under exactly that name.
const IID IID_VYKITezShapeFeature = {"VYKITezShapeFeature"};
const IID IID_VYKITezSpecObject = {"VYKITezSpecObject"};

// The metaclass is a function-local static: the first call to MetaObject builds it and later calls
// return the same pointer, so it is available however early another static asks for it. The
// interface name also serves as the metaclass name, through the # operator.
#define HUX_DELEGATION_INTERFACE(Itf)                                                                       \
  const IID& Itf::ClassId() { return IID_##Itf; }                                                           \
  const char* Itf::ClassName() { return #Itf; }                                                             \
  VYKMetaClass* Itf::MetaObject() {                                                                         \
    static VYKMetaClass* meta =                                                                             \
        fct_RetrieveMetaObject(#Itf, 1, VYKBaseUnknown::MetaObject(), "0", VYKTezLibraryName, sizeof(Itf)); \
    return meta;                                                                                            \
  }                                                                                                         \
  VYKMetaClass* Itf::GetMetaObject() const { return MetaObject(); }                                         \
  Itf::Itf() = default;                                                                                     \
  Itf::~Itf() = default;
// One line gives all the definitions of one interface; repeating it would define them twice.
HUX_DELEGATION_INTERFACE(VYKITezShapeFeature)
HUX_DELEGATION_INTERFACE(VYKITezSpecObject)
#undef HUX_DELEGATION_INTERFACE

void VYKTezThrowInternalError(const char* file, int line) {
  // File and line are the caller's, so the error carries the place that reported it and not this
  // one.
  VYKError::Throw(new VYKInternalError("HUXMODELINTERNAL_ERR_100", "VYKTezInternalError"), file, line);
}
