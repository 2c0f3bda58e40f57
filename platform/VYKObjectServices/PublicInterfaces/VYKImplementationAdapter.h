#pragma once
// The base of implementation classes that answer the linkable-object interface themselves: an
// event subscriber with the adapter's own inverse links (held weakly, in the order added).
#include <vector>

#include "VYKBaseUnknown_WR.h"
#include "VYKILinkableObject.h"

// What receives the platform's events; the stand-in sends none.
class VYKExport VYKEventSubscriber : public virtual VYKBaseUnknown {
  VYKDeclareClass;
};

class VYKExport VYKImplementationAdapter : public VYKEventSubscriber, public VYKILinkableObject {
  VYKDeclareClass;

 public:
  // No document of its own.
  VYKIDocument* GetDocument() override { return nullptr; }
  // A link is added once; removing one that is not there gives S_FALSE.
  HRESULT AddInverseLink(VYKBaseUnknown* link) override;
  HRESULT RemoveInverseLink(VYKBaseUnknown* link) override;
  // The links still alive.
  VYKListValVYKBaseUnknown_var GetInverseLinks() override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  std::vector<VYKBaseUnknown_WR> _inverseLinks;
};
