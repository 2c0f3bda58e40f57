#pragma once
// The per-type shape-feature extensions: for each kind of VYKTezShapeFeatureKinds.def a body
// extension (BOA VYKIShapeFeatureBody) and a shape-feature extension (six interfaces through
// ties). Each class finds its kind's create function in VYKTezMecModImpl by name, calls it,
// and keeps the first object it gives for the process, in a cache of its own.
#include "VYKTezShapeFeatureBodyAdapter.h"
#include "VYKTezShapeFeatureExtAdapter.h"

#define HUX_SHAPE_KIND(LateType, Body, Ext, Function, Flushes)                                       \
  class VYKExport Body : public VYKTezShapeFeatureBodyAdapter {                                      \
    VYKDeclareClass;                                                                                 \
                                                                                                     \
   public:                                                                                           \
    static VYKBaseUnknown* CreateItself();                                                           \
    VYKITezShapeFeature* GetShapeFeatureImpl() override;                                             \
                                                                                                     \
   private:                                                                                          \
    static VYKITezShapeFeature* _implementation;                                                     \
  };                                                                                                 \
  class VYKExport Ext : public VYKTezShapeFeatureExtAdapter {                                        \
    VYKDeclareClass;                                                                                 \
                                                                                                     \
   public:                                                                                           \
    static VYKBaseUnknown* CreateItself();                                                           \
    VYKITezShapeFeature* GetShapeFeatureImpl() override;                                             \
                                                                                                     \
   private:                                                                                          \
    static VYKITezShapeFeature* _implementation;                                                     \
  };                                                                                                 \
  VYKExport VYKBaseUnknown* CreateBOAVYKIShapeFeatureBody##Body(VYKBaseUnknown* extended, const IID& iid); \
  VYKExport VYKBaseUnknown* CreateTIEVYKIPrtProceduralView##Ext(VYKBaseUnknown* extended, const IID& iid); \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeFeatureBodyPro##Ext(VYKBaseUnknown* extended, const IID& iid); \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeFeatureProperties##Ext(VYKBaseUnknown* extended, const IID& iid); \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeFeaturePropertiesPro##Ext(VYKBaseUnknown* extended, const IID& iid); \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeInOutAccess##Ext(VYKBaseUnknown* extended, const IID& iid); \
  VYKExport VYKBaseUnknown* CreateTIEVYKIShapeInOutPlugs##Ext(VYKBaseUnknown* extended, const IID& iid);
#include "VYKTezShapeFeatureKinds.def"
