/*
 * Hands out one process-wide service object that holds an integer scale. The first get while the
 * session is open makes the object, and later gets return the same one. Closing makes gets return
 * null and puts the scale back to 1; opening only lifts the gate again.
 */
#include "VYKGlobalFunctions2.h"

#include <string>

#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKINukScalesServices, VYKBaseUnknown)

namespace {

class ScalesServices : public VYKINukScalesServices {
  VYKDeclareClass;

 public:
  int GetScale() override {
    VYK_OBSERVE("VYKINukScalesServices::GetScale", "", std::to_string(_scale));
    return _scale;
  }
  void SetScale(int scale) override { _scale = scale; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKINukScalesServices>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  int _scale = 1;
};
VYKImplementClass(ScalesServices, 1, VYKBaseUnknown, "VYKNull", "VYKParamEngineItf")

struct Session {
  ScalesServices* services = nullptr;  // made once, kept for the process
  bool open = true;
};
Session& S() {
  static auto* s = new Session;
  return *s;
}

}  // namespace

VYKINukScalesServices* VYKGlobalFunctions2::GetScalesServices() {
  VYK_OBSERVE("VYKGlobalFunctions2::GetScalesServices", "");
  Session& s = S();
  if (!s.open) return nullptr;
  if (!s.services) {
    s.services = new ScalesServices;
    vykhooks::MarkImmortal(s.services);
  }
  return s.services;
}

// The object is not destroyed, so pointers handed out earlier stay valid; a scale of 5 set before
// closing reads 1 afterwards.
void VYKGlobalFunctions2::CloseScalesServices() {
  S().open = false;
  if (S().services) S().services->SetScale(1);
}
void VYKGlobalFunctions2::OpenScalesServices() { S().open = true; }
