#pragma once
// Interfaces known only by name or identifier at run time: for callers handed a class name.
#include "VYKBaseUnknown.h"

// The identifier of the interface of that name, looked up among the interfaces whose metaclass
// was made (every interface that a registration names has one); null when none was.
VYKExport const IID* VYKFindInterfaceId(const char* interfaceName);

// Whether the object answers the interface. The reference the query hands out is given back
// through the object: an object and its extensions share one count.
VYKExport bool VYKAnswersInterface(VYKBaseUnknown* object, const IID& iid);

// The query by an interface's name, where "VYKBaseUnknown" names the object's identity: when the
// object answers the interface of that name, a new reference to what stands for it (cast it to
// the interface's smart pointer); null for a null object, a name that names no interface, or an
// interface the object does not answer.
VYKExport VYKBaseUnknown* VYKQueryInterfaceByName(VYKBaseUnknown* object, const char* interfaceName);
