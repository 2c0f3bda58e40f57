#pragma once
// Walks of a feature's tree for the feature modeler and the host's other libraries: its
// structural components and B-Rep leaves, what it refers to outside itself, its movable
// parents, its internal and contextual children, what the feature tree shows of it, its live
// dimensions, and the clean-up of its "Component" attribute.
//
// Lists made for the caller (through a pointer) are made with new and belong to the caller.
// Outputs passed by reference are appended to, never cleared first (except the dimensions).
// A walk does not enter a feature already on its own current path, so features that aggregate
// each other end every walk.
#include "VYKISpecObject.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKUnicodeString.h"

class VYKExport VYKTezMecModServices {
 public:
  static HRESULT GetAggregatedLiveDimensionsWithValues(const VYKISpecObject_var& feature,
                                                       VYKListValVYKBaseUnknown_var& dimensions);
  static HRESULT GetComponents(const VYKISpecObject_var& feature, VYKListValVYKISpecObject_var*& tree,
                               VYKListValVYKISpecObject_var*& leaves, unsigned char withDirections);
  static HRESULT GetContextualChildren(const VYKISpecObject_var& feature, VYKListValVYKISpecObject_var& children,
                                       int mode);
  static HRESULT GetExternalReferences(const VYKISpecObject_var& feature, VYKListValVYKISpecObject_var*& references,
                                       unsigned char withDirections);
  static HRESULT GetInternalMechanicalChildren(const VYKISpecObject_var& feature,
                                               VYKListValVYKISpecObject_var& children);
  static HRESULT GetParents(const VYKISpecObject_var& feature, VYKListValVYKBaseUnknown_var& parents,
                            unsigned char withDirections);
  static VYKUnicodeString GetSpecDisplayName(const VYKBaseUnknown_var& object);
  static void GetVisibleComponents(const VYKISpecObject_var& feature, VYKListValVYKBaseUnknown_var*& components);
  static HRESULT RemoveUselessComponents(const VYKISpecObject_var& feature);

 private:
  // The attribute order of the feature tree: the platform's sort order, "_FtrList" last.
  static int CompareHUXAttributes(const VYKUnicodeString& a, const VYKUnicodeString& b);
  friend struct VYKTezMecModServicesProbe;  // the order is checked by the library's tests
};
