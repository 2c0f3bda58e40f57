// The default answers of linkable objects, the implementation adapter, symbolic links and the
// connectable marker of grids.
#include <cstring>
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIConnectable.h"
#include "VYKISpecObject.h"
#include "VYKISymbolicLink.h"
#include "VYKImplementationAdapter.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"
#include "VYKPlatformMarkers.h"

VYKImplementInterface(VYKISymbolicLink, VYKBaseUnknown)
VYKImplementInterface(VYKIConnectable, VYKBaseUnknown)

char* VYKILinkableObject::GetName(VYKNameKind) { return nullptr; }
_SEQUENCE_octet VYKILinkableObject::GetName_B(VYKNameKind) { return {}; }
// E_NOTIMPL tells a caller that the link was not kept, where S_OK would suggest it was.
HRESULT VYKILinkableObject::AddInverseLink(VYKBaseUnknown*) { return E_NOTIMPL; }
HRESULT VYKILinkableObject::RemoveInverseLink(VYKBaseUnknown*) { return E_NOTIMPL; }
VYKListValVYKBaseUnknown_var VYKILinkableObject::GetInverseLinks() { return {}; }
VYKISymbolicLink* VYKILinkableObject::GetSymbolicLink() { return nullptr; }
VYKBaseUnknown* VYKILinkableObject::GetNamingContext(const char*) { return nullptr; }
// Both outputs are overwritten, so a value left from an earlier call is not mistaken for an
// identifier.
void VYKILinkableObject::GetIdentifier(_SEQUENCE_octet& identifier, unsigned char& flag) {
  identifier.length(0);
  flag = 0;
}
_SEQUENCE_octet VYKILinkableObject::GetAdditionalInfos() { return {}; }
_SEQUENCE_octet VYKILinkableObject::GetLastModificationId() { return {}; }
_SEQUENCE_octet VYKILinkableObject::GetLocatorType() { return {}; }
VYKListValVYKUnicodeString VYKILinkableObject::ListSupportedAreasIdentifier() { return {}; }
int VYKILinkableObject::IsAFilledArea(const char*) { return 0; }
HRESULT VYKILinkableObject::FillArea(const char*) { return E_NOTIMPL; }
VYKUnicodeString VYKILinkableObject::GetStoredName() { return {}; }
// Having nothing to bind counts as success here, unlike FillArea, which refuses.
HRESULT VYKILinkableObject::ExternalBindPointedObjects() { return S_OK; }

VYKImplementClass(VYKEventSubscriber, 1, VYKBaseUnknown, "VYKNull", "VYKObjectServices")
VYKImplementClass(VYKImplementationAdapter, 1, VYKEventSubscriber, "VYKNull", "VYKObjectServices")

HRESULT VYKImplementationAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKILinkableObject>(this, iid, out))) return S_OK;
  // Both parents derive virtually from VYKBaseUnknown, so there is a single base to pass the other
  // identifiers to.
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// The implementation object behind the link is what gets compared, not the interface pointer
// passed in. Adding A, then A again, gives S_OK, then S_FALSE, and keeps one entry.
HRESULT VYKImplementationAdapter::AddInverseLink(VYKBaseUnknown* link) {
  if (!link) return E_INVALIDARG;
  for (const VYKBaseUnknown_WR& held : _inverseLinks)
    if (held.Get().Get() == link->GetImpl()) return S_FALSE;
  _inverseLinks.emplace_back(link);
  return S_OK;
}

HRESULT VYKImplementationAdapter::RemoveInverseLink(VYKBaseUnknown* link) {
  // The null test sits in the loop condition, so a null link ends in S_FALSE, where AddInverseLink
  // gives E_INVALIDARG.
  for (auto it = _inverseLinks.begin(); link && it != _inverseLinks.end(); ++it)
    if (it->Get().Get() == link->GetImpl()) {
      _inverseLinks.erase(it);
      // Returning at once matters, as the erase has invalidated the iterator.
      return S_OK;
    }
  return S_FALSE;
}

// Entries whose object is gone are skipped but stay in the vector: with A, B and C added and B
// gone, the list is A, C while three entries remain.
VYKListValVYKBaseUnknown_var VYKImplementationAdapter::GetInverseLinks() {
  VYKListValVYKBaseUnknown_var links;
  for (const VYKBaseUnknown_WR& held : _inverseLinks)
    if (!held.IsEmpty()) links.Append(held.Get());
  return links;
}

namespace {

// Holds its object weakly and keeps its own copy of the interface name, so the caller's string may
// go away after the link is made.
class SymbolicLink : public VYKISymbolicLink {
  VYKDeclareClass;

 public:
  // A null name becomes an empty one, because a std::string must not be built from a null pointer.
  SymbolicLink(VYKBaseUnknown* object, const char* interfaceName)
      : _object(object), _interface(interfaceName ? interfaceName : "") {}
  VYKBaseUnknown_var GetPointedObject() override { return _object.Get(); }
  // The pointer belongs to the link and is valid only as long as the link lives.
  const char* GetInterfaceName() override { return _interface.c_str(); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKISymbolicLink>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKBaseUnknown_WR _object;
  std::string _interface;
};
VYKImplementClass(SymbolicLink, 1, VYKBaseUnknown, "VYKNull", "VYKObjectServices")

VYK_PLATFORM_MARKER(GridConnectable, VYKIConnectable, "HUXGrid", "VYKObjectServices")

}  // namespace

// The call is journaled before the null test, so a null object leaves a record too. The object is
// not asked whether it answers the named interface; the name is just stored.
VYKISymbolicLink* VYKLink_BindInterface(VYKBaseUnknown* object, const char* interfaceName) {
  VYK_OBSERVE("VYKLink_BindInterface", object ? object->IsA() : "(null)", interfaceName ? interfaceName : "(null)");
  if (!object) return nullptr;
  return new SymbolicLink(object, interfaceName);
}
