#pragma once
// What a feature imported from another document tells of its import: whether the feature tree
// shows an import label beside its name, and that label.
//
// Stand-in: a geometric feature answers it once the import has given it a string attribute
// "ImportLabel" of its own; the label flag is its boolean "ImportLabelFlag" (0 when absent).
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIMfImport;

class VYKExport VYKIMfImport : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfImport);

 public:
  virtual HRESULT GetLabelFlag(unsigned char& flag) = 0;
  virtual VYKUnicodeString GetImportLabel() = 0;
};
VYKDeclareHandler(VYKIMfImport);
