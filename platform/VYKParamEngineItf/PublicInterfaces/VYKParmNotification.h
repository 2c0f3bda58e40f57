#pragma once
// A knowledge notification: what a publisher sends with an event, built on its sender.
#include "VYKBaseUnknown.h"

class VYKExport VYKParmNotification : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  // `sender` is an identity; no reference is held.
  explicit VYKParmNotification(VYKBaseUnknown* sender) : _sender(sender) {}
  VYKBaseUnknown* GetSender() const { return _sender; }

 protected:
  ~VYKParmNotification() override = default;

 private:
  VYKBaseUnknown* _sender;
};
