// The start-up registrations of the factory classes, in the order of
// VYKTezFactoryRegistrations.def. They live in one source so that they run in that order. The
// sources of every other registration of the library (VYKTezInit.m, VYKTezMecMod.m, ...) are
// linked after those of VYKTezFactory.m, and the factory sources register nothing of their
// own, so these run first.
#include "VYKFillDictionary.h"
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryInternal.h"
#include "VYKHUXGeomInstantiateInContainer.h"
#include "VYKHUXMaskFactoryExt.h"
#include "VYKHUXMultiSelFactory.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKHUXReferencesFactoryExt.h"
#include "VYKHUXWorkingSupportFactoryExt.h"
#include "VYKHUXWorkingSupportSubElemsFactoryExt.h"

namespace {

// No condition, and the flag 1, as every factory registration.
#define HUX_FACTORY_REGISTRATION(Order, Class, Interface)                                                        \
  VYKFillDictionary g_register##Class(Class::MetaObject(), Interface::MetaObject(), CreateBOA##Interface##Class, \
                                      nullptr, 1);
#define HUX_FACTORY_REGISTRATION_LATE(Order, Class, Interface)
#include "VYKTezFactoryRegistrations.def"

}  // namespace
