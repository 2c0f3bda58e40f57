/*
 * Defines two modeler errors, whose constructors fix their identifier and message, and a trace
 * hook that raises nothing itself: throwing stays with its caller.
 */
#include <string>

#include "VYKMetaClass.h"
#include "VYKMfErrImpossibleOperation.h"
#include "VYKMfErrNotYetImplemented.h"
#include "VYKMmrBftier.h"
#include "VYKPlatformHooks.h"

VYKImplementClass(VYKMfErrNotYetImplemented, 1, VYKError, "VYKNull", "VYKFeatureModeler")
VYKImplementClass(VYKMfErrImpossibleOperation, 1, VYKError, "VYKNull", "VYKFeatureModeler")

VYKMfErrNotYetImplemented::VYKMfErrNotYetImplemented() : VYKError("NotYetImplemented", "VYKFeatureModeler") {
  SetMessageText("the operation is not implemented");
}

VYKMfErrImpossibleOperation::VYKMfErrImpossibleOperation() : VYKError("ImpossibleOperation", "VYKFeatureModeler") {
  SetMessageText("the operation is impossible on this object");
}

void VYKMmrBftier::ZyvaMmrBftier(int code, const char* where, int line, const char* file) {
  // A null `where` or `file` is passed on as empty text, and the numbers as decimal text: code 12
  // becomes "12".
  VYK_OBSERVE("VYKMmrBftier::ZyvaMmrBftier", where ? where : "", std::to_string(code), std::to_string(line),
              file ? file : "");
}
