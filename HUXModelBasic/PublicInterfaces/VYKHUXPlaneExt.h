#pragma once
// VYKIHUXPlane of plane features ("HUXPlane"). A plane is defined by its kind index "Type" and
// its "TypeObject", a feature of the kind's own late type holding the kind's inputs; index 30
// is the explicit plane, made without inputs. The extension keeps no state: every operation
// reads the plane's attributes afresh.
//
// A platform error raised while asking the plane (or its type object) for its attribute
// access is discarded and counts as "no access"; every other error reaches the caller.
#include "VYKIHUXPlane.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXPlaneExt : public VYKIHUXPlane {
  VYKDeclareClass;

 public:
  VYKHUXPlaneExt();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  // S_OK; `type` is untouched when the plane has no access or no "Type" value.
  HRESULT GetPlaneType(int& type) override;
  // A change of kind (an unvalued "Type" always changes) builds the kind's type object with
  // the private factory of the plane's container and offers each input to every input position
  // of the new type object in order, taken positions included (the replace is asked before the
  // position is tested); an input goes to the first free position that takes it (entry j of
  // `placements` receives the input placed at position j, or 0; `placements` may be null). A
  // placed input aggregated by the old type object moves under the new one; the plane's input
  // manager is told of the old type object; then the new type object and the kind are stored.
  // A kind the factory makes no type object for is stored all the same, with an empty
  // "TypeObject" and no input placed. Without a private factory nothing changes. The plane is
  // made a datum for kind 30 and not a datum for any other, on every path. Returns the status
  // of the private factory's look-up when a change was attempted, else S_OK.
  HRESULT SetPlaneType(int type, VYKListValVYKISpecObject_var* inputs, int* placements) override;
  // 1, or -1 when the type object's "Orientation" is TRUE. E_FAIL without a type object.
  HRESULT GetOrientation(int& orientation) override;
  // Writes "Orientation" := (orientation == -1) on the type object, when it has one.
  HRESULT SetOrientation(int orientation) override;
  // Writes the negation of "Orientation" (unvalued counts as FALSE).
  HRESULT InvertOrientation() override;
  // The stored position projected on the plane's built geometry, when it lies farther than
  // the geometry factory's resolution from the plane's origin.
  HRESULT GetPosition(double& x, double& y, double& z) override;
  // Replaces the stored position by the three values. S_OK even without access.
  HRESULT SetPosition(double x, double y, double z) override;
  HRESULT RemovePosition() override;
  // 0 as soon as the plane has a "NO_MODIFY" attribute, whatever its value.
  int IsModifiable() override;
  // The first three values of "Position"; E_FAIL with fewer.
  HRESULT GetStoredPosition(double& x, double& y, double& z) override;

 protected:
  ~VYKHUXPlaneExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIHUXPlaneVYKHUXPlaneExt(VYKBaseUnknown* extended, const IID& iid);
