/*
 * Finds the child of a part that answers a given interface, or makes one from a start-up when the
 * caller allows it. FindOrMake goes from the factory to its part and searches the direct children
 * first; the start-up maker is called only after that search fails. A new instance is added to the
 * part, which is then redrawn.
 */
#include "VYKTezPartSets.h"

#include "VYKIDescendants.h"
#include "VYKIPrtContainer.h"
#include "VYKIPrtPart.h"
#include "VYKIRedrawEvent.h"
#include "VYKInterfaceLookup.h"
#include "VYKListValVYKISpecObject_var.h"

namespace {
// The reference planes of a new part come first.
constexpr int kSetPosition = 4;
}  // namespace

const char* VYKTezPartSets::CatalogFile() { return "VYKHybridShape.feat"; }

VYKISpecObject_var VYKTezPartSets::InstanciateAgain(const VYKISpecObject_var& startUp,
                                                    const VYKIContainer_var& container) {
  if (!startUp) return nullptr;
  // Instanciate hands back a new reference: the smart pointer takes it over.
  return VYKISpecObject_var::Adopt(startUp->Instanciate("", container, 0));
}

VYKISpecObject_var VYKTezPartSets::FindOrMake(VYKBaseUnknown* factory, const IID& setInterface, int createIfNone,
                                              const StartUpMaker& startUp) {
  VYKIContainer_var container(factory);
  VYKIPrtContainer_var partContainer(factory);
  if (!partContainer) return nullptr;
  VYKIPrtPart_var part = VYKISpecObject_var::Adopt(partContainer->GetPart());
  VYKIDescendants_var descendants(part);
  // Both the search and the later insertion go through this interface, so nothing is made without
  // it.
  if (!descendants) return nullptr;

  VYKListValVYKISpecObject_var children;
  descendants->GetDirectChildren(setInterface.name, children);
  for (int i = 1; i <= children.Size(); ++i) {
    if (VYKAnswersInterface(children[i], setInterface)) return children[i];
  }
  // With createIfNone at 0 the call is a pure lookup and leaves the part unchanged.
  if (!createIfNone) return nullptr;

  VYKISpecObject_var set;
  VYKISpecObject_var made = startUp(container);
  if (!made) return set;
  VYKISpecObject_var instance = InstanciateAgain(made, container);
  if (!!instance) {
    if (VYKAnswersInterface(instance, setInterface)) set = instance;
    descendants->AddChild(instance, kSetPosition);
  }
  VYKIRedrawEvent_var redraw(part);
  if (!!redraw) redraw->Redraw();
  return set;
}
