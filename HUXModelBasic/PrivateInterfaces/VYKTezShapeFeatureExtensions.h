#pragma once
// The per-type shape-feature extensions: for each kind of VYKTezShapeFeatureKinds.def a body
// extension (BOA VYKIShapeFeatureBody) and a shape-feature extension (six interfaces through
// ties). Each class finds its kind's create function in VYKTezMecModImpl by name, calls it,
// and keeps the first object it gives for the process, in a cache of its own.
#include "VYKTezShapeFeatureBodyAdapter.h"
#include "VYKTezShapeFeatureExtAdapter.h"

// A class of either kind: its adapter, its own cache and getter.
#define HUX_SHAPE_EXTENSION_CLASS(Class, Adapter)        \
  class VYKExport Class : public Adapter {               \
    VYKDeclareClass;                                     \
                                                         \
   public:                                               \
    static VYKBaseUnknown* CreateItself();               \
    VYKITezShapeFeature* GetShapeFeatureImpl() override; \
                                                         \
   private:                                              \
    static VYKITezShapeFeature* _implementation;         \
  };
#define HUX_SHAPE_KIND(LateType, Body, Ext, Function, Flushes)                                                     \
  HUX_SHAPE_EXTENSION_CLASS(Body, VYKTezShapeFeatureBodyAdapter)                                                   \
  HUX_SHAPE_EXTENSION_CLASS(Ext, VYKTezShapeFeatureExtAdapter)                                                     \
  VYKExport VYKBaseUnknown* CreateBOAVYKIShapeFeatureBody##Body(VYKBaseUnknown* extended, const IID& iid);         \
  VYKExport VYKBaseUnknown* CreateTIEVYKIPrtProceduralView##Ext(VYKBaseUnknown* extended, const IID& iid);         \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeFeatureBodyPro##Ext(VYKBaseUnknown* extended, const IID& iid);       \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeFeatureProperties##Ext(VYKBaseUnknown* extended, const IID& iid);    \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeFeaturePropertiesPro##Ext(VYKBaseUnknown* extended, const IID& iid); \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeInOutAccess##Ext(VYKBaseUnknown* extended, const IID& iid);          \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeInOutPlugs##Ext(VYKBaseUnknown* extended, const IID& iid);
#include "VYKTezShapeFeatureKinds.def"
#undef HUX_SHAPE_EXTENSION_CLASS
