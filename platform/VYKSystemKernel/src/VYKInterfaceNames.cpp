#include "VYKInterfaceLookup.h"

#include <cstring>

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

HRESULT VYKQueryInterfaceByName(VYKBaseUnknown* object, const char* interfaceName, void** out) {
  *out = nullptr;
  if (!object || !interfaceName) return E_NOINTERFACE;
  if (std::strcmp(interfaceName, VYKBaseUnknown::ClassName()) == 0) return object->QueryInterface(IID_VYKBaseUnknown, out);
  const IID* iid = VYKFindInterfaceId(interfaceName);
  return iid ? object->QueryInterface(*iid, out) : E_NOINTERFACE;
}
