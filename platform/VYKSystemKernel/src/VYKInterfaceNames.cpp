#include <cstring>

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

VYKBaseUnknown* VYKQueryInterfaceByName(VYKBaseUnknown* object, const char* interfaceName) {
  if (!object || !interfaceName) return nullptr;
  const IID* iid = std::strcmp(interfaceName, VYKBaseUnknown::ClassName()) == 0 ? &IID_VYKBaseUnknown
                                                                                : VYKFindInterfaceId(interfaceName);
  // The answer comes back as the interface's own pointer, which only its type can turn back into
  // an object: the reference handed out is the identity's, which every interface of it shares.
  if (!iid || !VYKAnswersInterface(object, *iid)) return nullptr;
  VYKBaseUnknown* identity = object->GetImpl();
  identity->AddRef();
  return identity;
}
