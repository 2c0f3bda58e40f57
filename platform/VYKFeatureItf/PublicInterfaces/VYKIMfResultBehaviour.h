#pragma once
// How the feature modeler treats a feature's result: its scopes, its naming syntax and key,
// its ancestors and the features that stand for it.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIMfResultBehaviour;

class VYKExport VYKIMfResultBehaviour : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfResultBehaviour);

 public:
  virtual HRESULT HasScope(unsigned char& answer) = 0;
  virtual HRESULT HasScopeFromSlave(unsigned char& answer) = 0;
  virtual HRESULT HasScopeFromVisibleChild(unsigned char& answer) = 0;
  virtual HRESULT HasBridge(unsigned char& answer) = 0;
  virtual HRESULT SyntaxeFsur(VYKUnicodeString& syntax) = 0;
  virtual HRESULT SyntaxeFsur(int mode, VYKUnicodeString& syntax) = 0;
  virtual HRESULT GetKey(VYKUnicodeString& key) = 0;
  virtual HRESULT GetSimilarKeyNodes(VYKListValVYKBaseUnknown_var& nodes) = 0;
  virtual HRESULT CreateGNExtendedLabel(VYKUnicodeString& label) = 0;
  // Whether the result takes part in the modeler's result naming.
  virtual HRESULT GetResultFlag(unsigned char& flag) = 0;
  virtual HRESULT GetAncestorsNodes(VYKListValVYKBaseUnknown_var& nodes) = 0;
  virtual HRESULT GetAncestorsFeatures(VYKListValVYKBaseUnknown_var& features) = 0;
  virtual HRESULT GetAlgoConfigHolder(VYKBaseUnknown_var& holder) = 0;
  virtual HRESULT GetOperatedFeature(VYKBaseUnknown_var& feature) = 0;
  virtual HRESULT GetValidInitialFeature(VYKBaseUnknown_var& feature) = 0;
  virtual HRESULT GetExposedFeature(VYKBaseUnknown_var& feature) = 0;
  virtual HRESULT GetValidMasterFeature(VYKBaseUnknown_var& feature) = 0;
};
VYKDeclareHandler(VYKIMfResultBehaviour);
