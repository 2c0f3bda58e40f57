#pragma once
// VYKIHUXFactory of a part's feature container ("VYKFeatCont"): the public feature factory.
// Asking a container for it opens the main catalog in that container first. The factory holds
// no state: every operation works on its container, its arguments and the catalog.
//
// Create operations throw platform errors on; none returns a status but ForwardToDatum and
// CreateMidSurface. A new feature stays in the container whatever happens after its
// instantiation.
#include "VYKIHUXFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXFactory : public VYKIHUXFactory {
  VYKDeclareClass;

 public:
  VYKHUXFactory();
  // The creator that the creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

#define VYK_HUX_FACTORY_OPERATION(Order, Family, Result, Operation, Parameters) Result Operation Parameters override;
#include "VYKIHUXFactory.def"

  // A new feature of the main catalog's start-up `typeName` in the factory's container, or
  // empty. A new direction ("HUXDirection") takes the design concept of the container's part,
  // when the part has one. No try block: errors reach the calling operation.
  VYKISpecObject_var InstanciateFeature(const char* typeName);

  // The rotation or translation of late type `typeName`, active, configured and not a datum;
  // its inputs and creation mode are left to the caller. Empty, with nothing else done, when
  // the feature does not answer the kind.
  VYKIHUXRotate_var CreateRotateFeature(const char* typeName);
  VYKIHUXTranslate_var CreateTranslateFeature(const char* typeName);

  // When the surface-design settings ask for it (inherit-graphic-properties mode not 0), makes
  // the feature a copy node (VYKISurfacicCopyNode, value 1) and returns that status. S_FALSE,
  // and nothing done, without settings, with the mode 0, or for a feature without copy node.
  HRESULT ApplyInheritGPMode(const VYKISpecObject_var& feature);

  // A new limit of a blend ("HUXBlendLimit"), marked not a datum and not configured; empty when
  // the start-up is not made. CreateBlend makes the two limits of every blend with it.
  VYKISpecObject_var CreateBlendLimit();

 protected:
  ~VYKHUXFactory() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  // Handed to the knowledge-function hook by every operation that runs it; nothing else
  // reads or writes it.
  static VYKBoolean _fenrixFlag;
};

// The creation function registered for ("VYKFeatCont", VYKIHUXFactory).
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXFactoryVYKHUXFactory(VYKBaseUnknown* extended, const IID& iid);
