// The features that point to a feature. Found by asking each feature of the container what it
// points to, through the store's public scan, so it keeps to what any client of the store sees.
#include <memory>
#include <string>

#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecStoreInternals.h"

namespace vykspec {

VYKListValVYKBaseUnknown_var* SpecObject::ListPointingObjects(const IID& iid, int scope, int depth) {
  VYK_OBSERVE("VYKISpecAttrAccess::ListPointingObjects", _name, iid.name, std::to_string(scope), std::to_string(depth));
  if (!_container) return nullptr;
  auto pointing = std::make_unique<VYKListValVYKBaseUnknown_var>();
  // An answer can be kept only as the object it belongs to, which its identifier must tell.
  if (!VYKConvertsAnswer(iid)) return pointing.release();
  VYKListValVYKISpecObject_var* raw = nullptr;
  static_cast<VYKISpecScan*>(_container)->ListFeatures(raw);
  std::unique_ptr<VYKListValVYKISpecObject_var> features(raw);
  for (int i = 1; features && i <= features->Size(); ++i) {
    VYKISpecScan_var scan((*features)[i]);
    if (!scan) continue;
    std::unique_ptr<VYKListValVYKISpecObject_var> pointed(scan->ListPointedObjects());
    bool pointsHere = false;
    for (int j = 1; pointed && j <= pointed->Size() && !pointsHere; ++j)
      pointsHere = (*pointed)[j] && (*pointed)[j]->GetImpl() == this;
    if (!pointsHere) continue;
    void* answer = nullptr;
    if (FAILED((*features)[i]->QueryInterface(iid, &answer))) continue;
    pointing->Append(VYKBaseUnknown_var::Adopt(VYKObjectOfAnswer(iid, answer)));
  }
  return pointing.release();
}

}  // namespace vykspec
