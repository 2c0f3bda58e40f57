#pragma once
// The delegation interface between this library and the run-time implementation library
// VYKTezMecModImpl: the shape-feature operations, each with the object on whose behalf the
// call is made in front (the extension for the extension adapter, the extended feature for
// the body adapter). Only an implementation library's create functions make objects of it; it
// is not entered in the class dictionary.
#include "VYKBody.h"
#include "VYKIBasicTool.h"
#include "VYKIPrtProceduralView.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKIShapeFeatureBodyPro.h"
#include "VYKIShapeFeatureProperties.h"
#include "VYKIShapeFeaturePropertiesPro.h"
#include "VYKIShapeInOutAccess.h"
#include "VYKIShapeInOutPlugs.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKTezOperationRows.h"

extern VYKExport const IID IID_VYKITezShapeFeature;

class VYKExport VYKITezShapeFeature : public virtual VYKBaseUnknown {
 public:
  static const IID& ClassId();
  static const char* ClassName();
  static VYKMetaClass* MetaObject();
  VYKMetaClass* GetMetaObject() const override;

  VYKITezShapeFeature();

#define HUX_SHAPE_OPERATION(Row, Result, Name, Parameters, Arguments, Qualifier, Line, Serves) \
  virtual Result Name HUX_WITH_SELF(VYKBaseUnknown* self, Parameters) Qualifier = 0;
#include "VYKTezShapeFeatureOperations.def"

 protected:
  ~VYKITezShapeFeature() override;
};
