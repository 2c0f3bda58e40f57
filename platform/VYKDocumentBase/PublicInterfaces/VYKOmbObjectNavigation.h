#pragma once
// Navigation from an object of a document to the document's component: the object that
// stands for the document's data as a whole (its generation among them).
#include "VYKBaseUnknown.h"
#include "VYKSmartPtr.h"

class VYKExport VYKOmbObjectNavigation {
 public:
  // Built on a feature container (any interface of it).
  explicit VYKOmbObjectNavigation(VYKBaseUnknown* container);

  // The container's component: a new reference, or null when the object given is not a
  // feature container. The same object on every call for one container.
  VYKBaseUnknown* GetComponent();

 private:
  VYKBaseUnknown_var _container;
};
