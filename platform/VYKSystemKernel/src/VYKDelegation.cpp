// The delegate of an object is kept by a small extension of the object, so that it goes with
// the object and an object without a delegate costs nothing.
#include "VYKDelegation.h"

#include <string>
#include <unordered_set>

#include "VYKFillDictionary.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"
#include "VYKSmartPtr.h"

// SetDelegate stores a delegate in a holder attached to the primary object, and canDelegate later
// asks that delegate for an interface. Both reach the holder through HolderOf, keyed by metaclass,
// so an object has at most one.
const IID IID_VYKInterfaceOnDelegate = {"VYKInterfaceOnDelegate"};

const char* VYKSysAddStringInDico(const char* name, int) {
  if (!name) return nullptr;
  static auto* dico = new std::unordered_set<std::string>;  // lives for the process
  // Set nodes never move on rehash, so the pointer stays valid, and equal names yield the same
  // pointer.
  return dico->emplace(name).first->c_str();
}

namespace {

class DelegateHolder : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  VYKBaseUnknown_var delegate;
};
VYKImplementClass(DelegateHolder, 1, VYKBaseUnknown, "VYKNull", "VYKSystemKernel")

const IID kHolderIID = {"VYKDelegateHolder"};

DelegateHolder* HolderOf(VYKBaseUnknown* object, bool make) {
  // With a null creator ToCreateBOA only looks up, returning null when no holder exists.
  VYKObjectCreator creator = nullptr;
  if (make) creator = []() -> VYKBaseUnknown* { return new DelegateHolder; };
  return static_cast<DelegateHolder*>(ToCreateBOA(object, nullptr, DelegateHolder::MetaObject(), kHolderIID, creator));
}

// The chain includes base classes, so a base's name matches too.
bool OfLateType(VYKBaseUnknown* object, const char* lateType) {
  std::vector<std::string> chain;
  object->GetLateTypeChain(chain);
  for (const std::string& type : chain)
    if (type == lateType) return true;
  return false;
}

}  // namespace

HRESULT VYKDelegation::canDelegate(const char* lateType, VYKBaseUnknown* object, void** slot, const IID& iid) {
  if (!lateType || !object || !slot) return E_INVALIDARG;
  VYK_OBSERVE("VYKDelegation::canDelegate", lateType, iid.name);
  object = object->GetImpl();
  if (!OfLateType(object, lateType)) return S_FALSE;
  DelegateHolder* holder = HolderOf(object, false);
  if (!holder || !holder->delegate) return S_FALSE;
  void* answer = nullptr;
  // On S_FALSE the slot is left unwritten; on success the caller owns the reference this query
  // took.
  if (FAILED(holder->delegate->QueryInterface(iid, &answer))) return S_FALSE;
  *slot = answer;
  return S_OK;
}

void VYKDelegation::SetDelegate(VYKBaseUnknown* object, VYKBaseUnknown* delegate) {
  if (!object) return;
  object = object->GetImpl();
  // Clearing with null makes no holder; an existing one stays, emptied.
  if (DelegateHolder* holder = HolderOf(object, delegate != nullptr)) holder->delegate = delegate;
}
