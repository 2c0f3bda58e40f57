/*
 * Abstract accessor pair for an integer mode: it is read back through a reference, while the
 * HRESULT carries the status.
 */
#pragma once
// The copy-node mode of a feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISurfacicCopyNode;

class VYKExport VYKISurfacicCopyNode : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISurfacicCopyNode);

 public:
  virtual HRESULT SetCopyNode(const int& mode) = 0;
  virtual HRESULT GetCopyNode(int& mode) = 0;
};
VYKDeclareHandler(VYKISurfacicCopyNode);
