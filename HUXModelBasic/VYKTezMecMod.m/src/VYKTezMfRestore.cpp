/*
 * Restores the delegated interfaces of HUX features through VYKMfBRepServices. The rows of the
 * included table expand the macro below into classes for one late type with a dimension, while the
 * handwritten class at the end serves six transformations and passes no dimension. Each of these
 * classes registers itself under the restore interface by a static dictionary entry, and its
 * Restore hands over the object given by GetImpl and returns the service's result unchanged.
 */
#include "VYKTezMfRestore.h"

#include "VYKFillDictionary.h"
#include "VYKMfBRepServices.h"
#include "VYKTezLibrary.h"

// The class name is pasted into the names of the creation function and of the registration, so it
// must be a plain identifier and can appear in only one row. Dimension goes to the restore service
// as it stands.
#define HUX_RESTORE(Class, LateType, Dimension)                                                           \
  VYKImplementClass(Class, 4, VYKIMfRestore, LateType, VYKTezLibraryName)                                 \
  VYKBaseUnknown* Class::CreateItself() { return new Class; }                                             \
  int Class::Restore() { return VYKMfBRepServices::RestoreDelegatedInterfacesHUX(GetImpl(), Dimension); } \
  VYKBaseUnknown* CreateBOAVYKIMfRestore##Class(VYKBaseUnknown* extended, const IID& iid) {               \
    return ToCreateBOA(extended, nullptr, Class::MetaObject(), iid, Class::CreateItself);                 \
  }                                                                                                       \
  static VYKFillDictionary g_register##Class(Class::MetaObject(), VYKIMfRestore::MetaObject(),            \
                                             CreateBOAVYKIMfRestore##Class, nullptr, 1);
#include "VYKTezMfRestore.def"

const char* VYKHUXTransfosForRestore::ClassName() { return "VYKHUXTransfosForRestore"; }
// Built on its first call with the translation's late type; the other five transformations are
// added then, so that the registration below enters all six.
VYKMetaClass* VYKHUXTransfosForRestore::MetaObject() {
  static VYKMetaClass* meta = [] {
    VYKMetaClass* m = fct_RetrieveMetaObject(ClassName(), 4, VYKIMfRestore::MetaObject(), "HUXTranslate",
                                             VYKTezLibraryName, sizeof(VYKHUXTransfosForRestore));
    for (const char* type : {"HUXSymmetry", "HUXRotate", "HUXScaling", "HUXAffinity", "HUXAxisToAxis"})
      m->SetExtensionOf(type);
    return m;
  }();
  return meta;
}
VYKBaseUnknown* VYKHUXTransfosForRestore::CreateItself() { return new VYKHUXTransfosForRestore; }
// Calls RestoreDelegatedInterfaces, which takes no dimension, where the macro's classes call the
// HUX variant with one.
int VYKHUXTransfosForRestore::Restore() { return VYKMfBRepServices::RestoreDelegatedInterfaces(GetImpl()); }
VYKBaseUnknown* CreateBOAVYKIMfRestoreVYKHUXTransfosForRestore(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXTransfosForRestore::MetaObject(), iid,
                     VYKHUXTransfosForRestore::CreateItself);
}
static VYKFillDictionary g_registerTransfosForRestore(VYKHUXTransfosForRestore::MetaObject(),
                                                      VYKIMfRestore::MetaObject(),
                                                      CreateBOAVYKIMfRestoreVYKHUXTransfosForRestore, nullptr, 1);
