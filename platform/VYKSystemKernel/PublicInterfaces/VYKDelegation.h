#pragma once
// Delegation of interfaces: an object that is no geometric object itself (a feature) may have
// a delegate (its result's geometry) that answers geometric interfaces in its place. Who
// establishes the delegate is the feature modeler's business; extensions ask here.
#include "VYKBaseUnknown.h"

// Asked of a delegating extension: the delegate's own interface, not the extension.
extern VYKExport const IID IID_VYKInterfaceOnDelegate;

// The interned copy of a name: one pointer per distinct text, valid for the process.
VYKExport const char* VYKSysAddStringInDico(const char* name, int option);

class VYKExport VYKDelegation {
 public:
  // S_OK when `object` is of late type `lateType` (its own type or a super type) and has a
  // delegate that answers `iid`: the delegate's interface is then stored in *slot with one
  // reference, which the caller takes over. S_FALSE otherwise, *slot untouched; E_INVALIDARG
  // for a null object, name or slot.
  static HRESULT canDelegate(const char* lateType, VYKBaseUnknown* object, void** slot, const IID& iid);

  // The delegate of `object` becomes `delegate` (null: none). The object keeps one reference on
  // it until it is replaced or the object goes.
  static void SetDelegate(VYKBaseUnknown* object, VYKBaseUnknown* delegate);
};
