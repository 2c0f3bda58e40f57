// The operation creators of the public factory built so far: the multiple extraction, which the
// private factory's multiple extraction is made through.
#include "VYKHUXFactory.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKTezNameConstants.h"

namespace {
using Protocol = VYKHUXFactoryProtocol;
}  // namespace

// No knowledge-function hook, and the argument is not read. Only an extraction that answers its
// kind is activated, marked and configured, in that order.
VYKIHUXExtractMulti_var VYKHUXFactory::CreateExtractMulti(VYKISpecObject_var) {
  return Protocol::Guarded([&] {
    VYKISpecObject_var feature = InstanciateFeature(charHUXMultiExtract);
    VYKIHUXExtractMulti_var result(feature);
    if (!!result) {
      Protocol::Activate(result);
      Protocol::SetDatumMode(feature, Protocol::kNotADatum);
      Protocol::InitConfiguration(result);
    }
    return result;
  });
}
