#pragma once
// The sets that a part keeps as direct children (its working-support set, its mask set): found
// among the part's children, or made on request from a start-up and inserted at child
// position 4, after the three reference planes that a new part puts at 1 to 3.
#include <functional>

#include "VYKIContainer.h"
#include "VYKISpecObject.h"

class VYKTezPartSets {
 public:
  VYKTezPartSets() = delete;

  // Gives the start-up object of the set (or empty) for the container.
  using StartUpMaker = std::function<VYKISpecObject_var(const VYKIContainer_var& container)>;

  // The first direct child of the factory's part that answers `setInterface`. When there is
  // none and `createIfNone` is not 0: the object `startUp` gives is instantiated once more in
  // the container, the instance goes to child position 4 and the part is redrawn (also when
  // no instance came back). Empty when the factory is no part container, the part has no
  // descendants, or nothing was found or made. Platform errors reach the caller.
  static VYKISpecObject_var FindOrMake(VYKBaseUnknown* factory, const IID& setInterface, int createIfNone,
                                       const StartUpMaker& startUp);

  // The object `startUp` (a start-up, or a feature made from one) instantiated once more in
  // the container with an empty name: the new feature, or empty when `startUp` is empty.
  static VYKISpecObject_var InstanciateAgain(const VYKISpecObject_var& startUp, const VYKIContainer_var& container);

  // The main catalog's file name, by which the container's feature factory knows it.
  static const char* CatalogFile();
};
