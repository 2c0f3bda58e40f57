#pragma once
// The constraint bloc of geometric features ("HUXGeom"), served as VYKIBloc through a tie.
//
// A feature is a bloc of its own: it holds no constraint and no sub-bloc, and its mode is 1.
// Its fix status comes from what it is: a feature that is neither a datum nor a solid is free
// to move (1); a datum or a solid is fixed (2), or has the status stored in its integer "fixed"
// (1, 2 or 3; any other stored value reads 0). Only a datum stores a status. An imported
// feature always answers 1. Its father bloc is the bloc of the first constraint on it, or else
// the first bloc that lists it in its "bloc_children".
#include "VYKIBloc.h"
#include "VYKMfMFBloc.h"

class VYKExport VYKTezCstBloc : public VYKMfMFBloc {
  VYKDeclareClass;

 public:
  VYKTezCstBloc();
  // The creator that the registered creation function hands to the tie builder.
  static VYKBaseUnknown* CreateItself();

  void AddConstraint(const VYKICst_var& constraint) override;
  VYKListValVYKBaseUnknown_var ListConstraints() override;
  int GetFixStatus() override;
  // Stores the status, unchecked, in the feature's "fixed" (added when missing), and only for a
  // datum; for any other feature it does nothing.
  void SetFixStatus(int status) override;
  int GetBlocMode() override;
  void SetBlocMode(int mode) override;
  void AddSubBloc(const VYKIBloc_var& bloc) override;
  VYKListValVYKBaseUnknown_var ListSubBlocs() override;
  // Raises the null-pointer error when the feature is not a spec object.
  VYKIBloc_var GetFatherBloc() override;
  // Takes the feature out of its father bloc's "bloc_children".
  void DetachFromFatherBloc() override;

 protected:
  ~VYKTezCstBloc() override;
};

VYKExport VYKBaseUnknown* CreateTIEVYKIBlocVYKTezCstBloc(VYKBaseUnknown* extended, const IID& iid);
