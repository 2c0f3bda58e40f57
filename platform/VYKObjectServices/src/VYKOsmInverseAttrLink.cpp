// Inverse links and list removal, built on what every feature offers: the container's list of
// features and each feature's attribute access.
#include "VYKOsmInverseAttrLink.h"

#include <string>

#include "VYKIContainer.h"
#include "VYKISpecScan.h"
#include "VYKPlatformHooks.h"

namespace {

bool HoldsFeatures(VYKAttrKind kind) { return kind == tk_specobject || kind == tk_component || kind == tk_external; }

bool SameFeature(VYKISpecObject* a, VYKBaseUnknown* wantedIdentity) { return a && a->GetImpl() == wantedIdentity; }

// Whether the object answers an interface known by its name only. The interface pointer cannot
// be released as such, its type being unknown; the reference the query took is the object's
// own (an object and its extensions share one count), so the object gives it back.
bool Answers(VYKBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (FAILED(object->QueryInterface(iid, &out)) || !out) return false;
  object->Release();
  return true;
}

std::string NameOf(VYKISpecObject* feature) { return feature ? feature->GetName().ToStdString() : std::string(); }

}  // namespace

std::vector<VYKSpecAttrLink> VYKOsmInverseAttrLink(VYKISpecObject* feature, const char* interfaceName,
                                                   const char* attributeName) {
  const std::string itf = interfaceName ? interfaceName : "";
  const std::string attribute = attributeName ? attributeName : "";
  VYK_OBSERVE("VYKOsmInverseAttrLink", NameOf(feature), itf, attribute);
  std::vector<VYKSpecAttrLink> links;
  if (!feature) return links;
  VYKIContainer_var container = VYKIContainer_var::Adopt(feature->GetFeatContainer());
  VYKISpecScan_var scan(container);
  if (!scan) return links;
  VYKListValVYKISpecObject_var* features = nullptr;
  if (FAILED(scan->ListFeatures(features)) || !features) {
    delete features;
    return links;
  }

  VYKBaseUnknown* wanted = feature->GetImpl();
  const IID asked{itf.c_str()};
  for (int f = 1; f <= features->Size(); ++f) {
    VYKISpecObject_var owner = (*features)[f];
    if (!owner) continue;
    if (!itf.empty() && !Answers(owner, asked)) continue;
    VYKISpecAttrAccess_var access(owner);
    if (!access) continue;
    VYKListValVYKISpecAttrKey_var keys;
    access->ListAttrKeys(keys);
    for (int k = 1; k <= keys.Size(); ++k) {
      VYKISpecAttrKey* key = keys[k];
      if (!key || !HoldsFeatures(access->GetAttrKind(key)) || !access->IsValuated(key)) continue;
      if (!attribute.empty() && attribute != key->GetName()) continue;
      if (access->IsAttrList(key)) {
        const int size = access->GetListSize(key);
        for (int i = 1; i <= size; ++i) {
          VYKISpecObject_var value = VYKISpecObject_var::Adopt(access->GetSpecObject(key, i));
          if (SameFeature(value, wanted)) links.push_back({owner, VYKISpecAttrKey_var(key), i});
        }
      } else {
        VYKISpecObject_var value = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
        if (SameFeature(value, wanted)) links.push_back({owner, VYKISpecAttrKey_var(key), 0});
      }
    }
  }
  delete features;
  return links;
}

HRESULT VYKOsmRemoveSpecObject(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, VYKISpecObject* value) {
  VYK_OBSERVE("VYKOsmRemoveSpecObject", NameOf(VYKISpecObject_var(access)), key ? key->GetName() : "", NameOf(value));
  if (!access || !key || !value) return E_FAIL;
  if (!HoldsFeatures(access->GetAttrKind(key)) || !access->IsAttrList(key)) return E_FAIL;

  VYKBaseUnknown* unwanted = value->GetImpl();
  VYKListValVYKISpecObject_var kept;
  bool taken = false;
  const int size = access->GetListSize(key);
  for (int i = 1; i <= size; ++i) {
    VYKISpecObject_var item = VYKISpecObject_var::Adopt(access->GetSpecObject(key, i));
    if (SameFeature(item, unwanted))
      taken = true;
    else
      kept.Append(item);
  }
  if (!taken) return S_FALSE;
  // The list is written again without it: the kept values hold their features meanwhile.
  access->UnsetValue(key);
  for (int i = 1; i <= kept.Size(); ++i) access->SetSpecObject(key, kept[i], 0, 0);
  return S_OK;
}
