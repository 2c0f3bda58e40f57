// The import interface of geometric features, for those that an import marked.
#include "VYKFillDictionary.h"
#include "VYKIMfImport.h"
#include "VYKPlatformFeatureReads.h"

VYKImplementInterface(VYKIMfImport, VYKBaseUnknown)

namespace {

class MfImportExt : public VYKIMfImport {
  VYKDeclareClass;

 public:
  HRESULT GetLabelFlag(unsigned char& flag) override {
    flag = vykreads::Integer(GetImpl(), "ImportLabelFlag") != 0 ? 1 : 0;
    return S_OK;
  }
  VYKUnicodeString GetImportLabel() override {
    VYKUnicodeString label;
    vykreads::String(GetImpl(), "ImportLabel", label);
    return label;
  }
  VYK_READS_ANSWER(VYKIMfImport)
};
VYKImplementClass(MfImportExt, 2, VYKBaseUnknown, "HUXGeom", "VYKFeatureModeler")

// A feature that no import marked does not answer: nothing is made for it.
VYKBaseUnknown* CreateMfImport(VYKBaseUnknown* extended, const IID& iid) {
  VYKUnicodeString label;
  if (!extended || !vykreads::String(extended, "ImportLabel", label)) return nullptr;
  return VYKCreateBOA<MfImportExt>(extended, iid);
}

VYKFillDictionary g_mfImport(MfImportExt::MetaObject(), VYKIMfImport::MetaObject(), &CreateMfImport);

}  // namespace
