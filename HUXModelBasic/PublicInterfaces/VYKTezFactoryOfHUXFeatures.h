#pragma once
// VYKIMmiFactoryOfHUXFeatures of a part's feature container ("VYKFeatCont"): the feature
// modeler's datum features. Given mathematical data, the private factory's datum creators build
// the feature and its geometry; without, the public factory's explicit creators make it
// without geometry. The new feature comes back through VYKIMmiMechanicalFeature.
//
// No operation clears `out` first: when no creator is called (a dimension outside 0 to 3, or a
// container without the factory needed) the status says what `out` held on entry, S_OK when a
// feature, E_FAIL when empty. Only the circle answers E_FAIL without the public factory, whatever
// `out` held. Whenever a creator is called, `out` takes its result, empty when the creator made
// nothing or the feature is no mechanical feature (which then stays in the container). Platform
// errors of the creators reach the caller.
#include "VYKIMmiFactoryOfHUXFeaturesAdapter.h"
#include "VYKMetaClass.h"

class VYKExport VYKTezFactoryOfHUXFeatures : public VYKIMmiFactoryOfHUXFeaturesAdapter {
  VYKDeclareClass;

 public:
  VYKTezFactoryOfHUXFeatures();
  // Only allocates the object.
  static VYKBaseUnknown* CreateItself();

  // With a point, the private point datum; else the explicit point.
  HRESULT CreateDatumPoint(const VYKMathPoint* point, VYKIMmiMechanicalFeature_var& out) override;
  // With both points, the private line datum through them; else the explicit line, which
  // ignores the point given.
  HRESULT CreateDatumLine(const VYKMathPoint* first, const VYKMathPoint* second,
                          VYKIMmiMechanicalFeature_var& out) override;
  // Always the explicit circle.
  HRESULT CreateDatumCircle(VYKIMmiMechanicalFeature_var& out) override;
  // With a plane, the private plane datum; else the explicit plane.
  HRESULT CreateDatumPlane(const VYKMathPlane* plane, VYKIMmiMechanicalFeature_var& out) override;
  // The public factory's input-less feature of dimension 0 to 3; nothing for another.
  HRESULT CreateDatumOfDimension(short dimension, VYKIMmiMechanicalFeature_var& out) override;

 protected:
  ~VYKTezFactoryOfHUXFeatures() override;
};

// The creation function registered for ("VYKFeatCont", VYKIMmiFactoryOfHUXFeatures).
VYKExport VYKBaseUnknown* CreateBOAVYKIMmiFactoryOfHUXFeaturesVYKTezFactoryOfHUXFeatures(VYKBaseUnknown* extended,
                                                                                         const IID& iid);
