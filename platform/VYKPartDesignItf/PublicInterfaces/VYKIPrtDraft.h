#pragma once
// A draft of the part design component: a draft angle applied to faces, pulled along a
// direction. What each option means is the draft component's; the setters take them as given.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPrtDraft;

class VYKExport VYKIPrtDraft : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPrtDraft);

 public:
  virtual HRESULT SetMode(int mode) = 0;
  virtual HRESULT SetSideOption(int side, int option) = 0;
  virtual HRESULT SetFirstOption(int option) = 0;
  virtual HRESULT SetSecondOption(int option) = 0;
  virtual HRESULT SetThirdOption(int option) = 0;
  virtual HRESULT SetIndexedOption(int index, int option) = 0;
  // The angle of side `index` (1 or 2).
  virtual HRESULT SetAngle(double angle, int index) = 0;
  virtual HRESULT SetRealOption(double value) = 0;
  // The pulling direction of side `index` (1 or 2).
  virtual HRESULT SetPullingDirection(const VYKISpecObject_var& direction, int index) = 0;
  virtual HRESULT SetPullingDirectionOption(int option, int index) = 0;
  // The draft's element through `iid`, a new reference in `out`; E_NOINTERFACE and null when it
  // does not answer it.
  virtual HRESULT QueryElement(const IID& iid, void** out) = 0;
};
VYKDeclareHandler(VYKIPrtDraft);
