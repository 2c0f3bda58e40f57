#pragma once
// What a feature publishes to the knowledge engine: every geometric feature ("HUXGeom")
// publishes the features it aggregates and keeps the relations of its parameters
// (VYKIZubModelServices::GetRelationSet).
#include "VYKINukVisitor.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIParmPublisher;

class VYKExport VYKIParmPublisher : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIParmPublisher);

 public:
  // Visits each published object, in attribute order; with `recursive` non-zero the objects
  // that those publish too, depth first. Journaled.
  virtual HRESULT VisitChildren(VYKINukVisitor* visitor, int recursive) = 0;
  // The relation set the publisher keeps, empty before one was asked for with creation.
  virtual VYKBaseUnknown_var RelationSet() = 0;
};
VYKDeclareHandler(VYKIParmPublisher);
