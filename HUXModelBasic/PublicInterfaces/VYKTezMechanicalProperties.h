#pragma once
// VYKIMechanicalProperties of every geometric feature ("HUXGeom" and its sub-types), answered
// entirely by the platform's adapter. Exported so that other libraries can derive from it or
// create it.
#include "VYKMetaClass.h"
#include "VYKSrmMechanicalPropertiesAdapter.h"

class VYKExport VYKTezMechanicalProperties : public VYKSrmMechanicalPropertiesAdapter {
  VYKDeclareClass;

 public:
  // The metaclass, once MetaObject has built it; null before.
  static VYKMetaClass* meta_object;

  VYKTezMechanicalProperties();
  ~VYKTezMechanicalProperties() override;
  static VYKBaseUnknown* CreateItself();
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMechanicalPropertiesVYKTezMechanicalProperties(VYKBaseUnknown* extended,
                                                                                      const IID& iid);
