#pragma once
// A bloc of the constraint solver: geometry and constraints that it solves together. A bloc
// has a fix status (how far its geometry may move), a mode, sub-blocs, and a father bloc.
// Lists are 1-based lists of VYKBaseUnknown_var.
#include "VYKICst.h"
#include "VYKListVal.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

extern VYKExport const IID IID_VYKIBloc;

class VYKIBloc;
VYKDeclareHandler(VYKIBloc);

class VYKExport VYKIBloc : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIBloc);

 public:
  virtual void AddConstraint(const VYKICst_var& constraint) = 0;
  virtual VYKListValVYKBaseUnknown_var ListConstraints() = 0;
  // The constraints of the bloc and of its sub-blocs at every depth.
  virtual VYKListValVYKBaseUnknown_var ListInternalCsts() = 0;
  // The constraints on the geometry of the bloc and of its sub-blocs that are not internal:
  // appended to `csts` (each once), and returned.
  virtual VYKListValVYKBaseUnknown_var ListExternalCsts(VYKListValVYKBaseUnknown_var& csts,
                                                        VYKBaseUnknown_var context) = 0;
  virtual int GetFixStatus() = 0;
  virtual void SetFixStatus(int status) = 0;
  virtual int GetBlocMode() = 0;
  virtual void SetBlocMode(int mode) = 0;
  virtual void AddSubBloc(const VYKIBloc_var& bloc) = 0;
  virtual VYKListValVYKBaseUnknown_var ListSubBlocs() = 0;
  // The sub-blocs at every depth, each once, depth first.
  virtual VYKListValVYKBaseUnknown_var ListInternalBlocs() = 0;
  // Empty for a bloc that is in no other.
  virtual VYKIBloc_var GetFatherBloc() = 0;
  // The father bloc, its father, and so on up to a bloc without one.
  virtual VYKListValVYKBaseUnknown_var ListFatherBlocs() = 0;
  virtual void DetachFromFatherBloc() = 0;
  // The number of constraints solved.
  virtual int Solve(VYKListValVYKICst_var& csts, VYKBaseUnknown_var context) = 0;
  virtual int Solve(VYKBaseUnknown_var context) = 0;
  // The constraints on any of `elements`, appended to `csts` (each once); the second only the
  // driving ones.
  virtual void ListConnectedCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts) = 0;
  virtual void ListConnectedDrivingCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts) = 0;
  // The constraints on `element`, appended to `csts` (each once) and returned: all of them, or
  // those of a type, or those that answer the interface named, or both.
  virtual VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKListValVYKBaseUnknown_var& csts,
                                                        const VYKBaseUnknown_var& element) = 0;
  virtual VYKListValVYKBaseUnknown_var GetCstsOnElement(int type, VYKListValVYKBaseUnknown_var& csts,
                                                        const VYKBaseUnknown_var& element) = 0;
  virtual VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKUnicodeString interfaceName,
                                                        VYKListValVYKBaseUnknown_var& csts,
                                                        const VYKBaseUnknown_var& element) = 0;
  virtual VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKUnicodeString interfaceName, int type,
                                                        VYKListValVYKBaseUnknown_var& csts,
                                                        const VYKBaseUnknown_var& element) = 0;
};
