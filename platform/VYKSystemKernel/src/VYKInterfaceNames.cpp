#include "VYKInterfaceLookup.h"
#include "VYKMetaClass.h"

const IID* VYKFindInterfaceId(const char* interfaceName) {
  VYKMetaClass* meta = fct_FindMetaObject(interfaceName);
  return meta && meta->GetClassKind() == VYKMetaClass::InterfaceKind ? meta->GetIID() : nullptr;
}

bool VYKAnswersInterface(VYKBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &out))) return false;
  object->Release();
  return true;
}
