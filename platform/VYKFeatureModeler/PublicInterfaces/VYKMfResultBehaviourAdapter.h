#pragma once
// Base of result behaviours, what a feature answers when it says nothing of its own: a scope of
// its own and none from slaves, visible children or bridges; an empty naming syntax and label;
// its name as its key; no similar nodes and no ancestors; the feature itself as its algorithm
// holder and as the operated, initial, exposed and master feature; a result flag 0. S_OK for
// every operation.
#include "VYKIMfResultBehaviour.h"
#include "VYKMetaClass.h"

class VYKExport VYKMfResultBehaviourAdapter : public VYKIMfResultBehaviour {
  VYKDeclareClass;

 public:
  HRESULT HasScope(unsigned char& answer) override;
  HRESULT HasScopeFromSlave(unsigned char& answer) override;
  HRESULT HasScopeFromVisibleChild(unsigned char& answer) override;
  HRESULT HasBridge(unsigned char& answer) override;
  HRESULT SyntaxeFsur(VYKUnicodeString& syntax) override;
  HRESULT SyntaxeFsur(int mode, VYKUnicodeString& syntax) override;
  HRESULT GetKey(VYKUnicodeString& key) override;
  HRESULT GetSimilarKeyNodes(VYKListValVYKBaseUnknown_var& nodes) override;
  HRESULT CreateGNExtendedLabel(VYKUnicodeString& label) override;
  HRESULT GetResultFlag(unsigned char& flag) override;
  HRESULT GetAncestorsNodes(VYKListValVYKBaseUnknown_var& nodes) override;
  HRESULT GetAncestorsFeatures(VYKListValVYKBaseUnknown_var& features) override;
  HRESULT GetAlgoConfigHolder(VYKBaseUnknown_var& holder) override;
  HRESULT GetOperatedFeature(VYKBaseUnknown_var& feature) override;
  HRESULT GetValidInitialFeature(VYKBaseUnknown_var& feature) override;
  HRESULT GetExposedFeature(VYKBaseUnknown_var& feature) override;
  HRESULT GetValidMasterFeature(VYKBaseUnknown_var& feature) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
