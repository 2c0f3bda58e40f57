#pragma once
// What publishes knowledge parameters and keeps their relations: in the stand-in, every
// geometric feature ("HUXGeom") and its relation set (VYKIZubModelServices::GetRelationSet).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIParmPublisher;

class VYKExport VYKIParmPublisher : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIParmPublisher);

 public:
  // The relation set the publisher keeps, empty before one was asked for with creation.
  virtual VYKBaseUnknown_var RelationSet() = 0;
};
VYKDeclareHandler(VYKIParmPublisher);
