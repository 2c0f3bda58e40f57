// The look-up of an interface by its name, for callers that are handed a class name.
#include "VYKMetaClass.h"

const IID* VYKFindInterfaceId(const char* interfaceName) {
  VYKMetaClass* meta = fct_FindMetaObject(interfaceName);
  return meta && meta->GetClassKind() == VYKMetaClass::InterfaceKind ? meta->GetIID() : nullptr;
}
