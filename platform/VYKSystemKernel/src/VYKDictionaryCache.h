#pragma once
// The kernel's own look-up of a registration through a late-type record.
#include "VYKFillDictionary.h"

// What VYKDictionaryGeneration answers, read in place on the query road.
extern VYKHidden unsigned long g_vykDictionaryGeneration;

// The registration that answers `iid` for the record's chain (null if none), with the
// metaclass of its implementation class (null for a name-only registration) and the
// identifier's lasting equal (VYKCanonicalIID).
const VYKDictionaryEntry* VYKFindCachedRegistration(VYKLateTypeRecord* record, const IID& iid, VYKMetaClass** meta,
                                                    const IID** canonical);
// The same for a chain without a record.
const VYKDictionaryEntry* VYKFindRegistrationByIID(const std::vector<std::string>& chain, const IID& iid,
                                                   VYKMetaClass** meta);
// The identifier that lives for the process and equals `iid`: the interface's own when its
// metaclass is made, else a copy kept by the kernel. Caches hold only these, so that an
// identifier made on the stack (equal by value, at an address used again later) is never
// taken for another by its address.
const IID* VYKCanonicalIID(const IID& iid);
