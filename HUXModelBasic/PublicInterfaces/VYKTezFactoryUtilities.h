#pragma once
// Services of the catalog that every factory and most behaviours use. For now the class holds
// only the attribute-name look-up by input position; the rest of the class (catalog opening,
// start-up instantiation, current factories, geometry factory, scope and datum mode) comes
// with the factory utilities.
#include "VYKISpecObject.h"
#include "VYKTypes.h"
#include "VYKUnicodeString.h"

class VYKExport VYKTezFactoryUtilities {
 public:
  VYKTezFactoryUtilities() = delete;

  // The attribute that the attribute-behaviour table declares at the 1-based input `position`
  // of the late type named by the feature's start-up: the first matching row in table order.
  // Empty when no row matches or the feature has no start-up. An empty feature raises the
  // platform's null-pointer error.
  static VYKUnicodeString GetIemeAttributeName(const VYKISpecObject_var& feature, int position);
};
