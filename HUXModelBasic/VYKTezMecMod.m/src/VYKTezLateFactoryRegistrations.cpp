// The late rows of VYKTezFactoryRegistrations.def: factory classes that the library registers
// among its modeler behaviours, after the first factories. This source is linked with the
// modeler behaviours, so they enter the class dictionary there.
#include "VYKFillDictionary.h"
#include "VYKTezFactoryOfHUXFeatures.h"

namespace {

#define HUX_FACTORY_REGISTRATION(Order, Class, Interface)
#define HUX_FACTORY_REGISTRATION_LATE(Order, Class, Interface)                                                   \
  VYKFillDictionary g_register##Class(Class::MetaObject(), Interface::MetaObject(), CreateBOA##Interface##Class, \
                                      nullptr, 1);
#include "../../VYKTezFactory.m/src/VYKTezFactoryRegistrations.def"

}  // namespace
