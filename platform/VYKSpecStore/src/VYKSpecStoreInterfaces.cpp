// Identifiers and metaclasses of the spec store's interfaces and of those of the libraries
// built on it.
#include "VYKICatalogManager.h"
#include "VYKIContainer.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKILinkableObject.h"
#include "VYKIProperty.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"
#include "VYKISpecScan.h"
#include "VYKKeySetMechMod.h"
#include "VYKMetaClass.h"
#include "VYKSpecStoreInternals.h"

// Each interface names VYKBaseUnknown as its base, even those that features answer together, so
// none is declared here as a kind of another. A new interface needs its own line.
VYKImplementInterface(VYKISpecAttrKey, VYKBaseUnknown)
VYKImplementInterface(VYKISpecObject, VYKBaseUnknown)
VYKImplementInterface(VYKISpecAttrAccess, VYKBaseUnknown)
VYKImplementInterface(VYKISpecAttrSet, VYKBaseUnknown)
VYKImplementInterface(VYKISpecScan, VYKBaseUnknown)
VYKImplementInterface(VYKICatalog, VYKBaseUnknown)
VYKImplementInterface(VYKICatalogManager, VYKBaseUnknown)
VYKImplementInterface(VYKIKRVFeatureFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIContainer, VYKBaseUnknown)
VYKImplementInterface(VYKIDocument, VYKBaseUnknown)
VYKImplementInterface(VYKIProperty, VYKBaseUnknown)
VYKImplementInterface(VYKILinkableObject, VYKBaseUnknown)

VYKISpecAttrKey* VYKKeySetMechMod::GetKeyMechanicalPart_ReferencePlanes(VYKISpecAttrAccess*) {
  // The key is found by catalog name and attribute name alone. The access argument is unnamed and
  // unread, so the answer does not depend on the feature passed.
  return vykspec::InternKey("VYKMechMod", "ReferencePlanes");
}
VYKISpecAttrKey* VYKKeySetMechMod::GetKeyMechanicalFeature_FtrList(VYKISpecAttrAccess*) {
  // Works as above, under the same catalog name and with "FtrList" as the attribute.
  return vykspec::InternKey("VYKMechMod", "FtrList");
}
