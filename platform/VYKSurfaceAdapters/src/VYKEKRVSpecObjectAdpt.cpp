/*
 * Brackets the mechanical feature's update between two journaled fast-run marks. The bracket
 * operations hold no state and only report to the platform hooks, so their order in Update is what
 * the journal shows.
 */
#include "VYKEKRVSpecObjectAdpt.h"

#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementClass(VYKEKRVSpecObjectAdpt, 2, VYKMf3DGeometricalElement, "VYKNull", "VYKSurfaceAdapters")

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

VYKEKRVSpecObjectAdpt::VYKEKRVSpecObjectAdpt() = default;
VYKEKRVSpecObjectAdpt::~VYKEKRVSpecObjectAdpt() = default;

void VYKEKRVSpecObjectAdpt::InitFastRun() { VYK_OBSERVE("VYKEKRVSpecObjectAdpt::InitFastRun", NameOf(GetImpl())); }

void VYKEKRVSpecObjectAdpt::CloseFastRun() { VYK_OBSERVE("VYKEKRVSpecObjectAdpt::CloseFastRun", NameOf(GetImpl())); }

void VYKEKRVSpecObjectAdpt::CloseFastRunError(VYKError* error) {
  // A null error is journaled as "(null)" with an empty position; otherwise the last argument
  // reads "file:line".
  VYK_OBSERVE("VYKEKRVSpecObjectAdpt::CloseFastRunError", NameOf(GetImpl()), error ? error->GetMessageKey() : "(null)",
              error ? std::string(error->GetSourceFile()) + ":" + std::to_string(error->GetSourceLine()) : "");
}

int VYKEKRVSpecObjectAdpt::Update(VYKBaseUnknown_var domain) {
  InitFastRun();
  // The qualified call is not virtual, so it cannot come back into this override. Its result,
  // failure or not, is returned after the bracket closes.
  const int result = VYKMfMechanicalFeature::Update(domain);
  CloseFastRun();
  return result;
}
