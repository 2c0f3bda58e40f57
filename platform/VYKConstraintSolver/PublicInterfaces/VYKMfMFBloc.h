#pragma once
// The feature modeler's bloc: the base of the blocs that features answer VYKIBloc with (through
// a tie, TIE_VYKIBloc.h).
//
// Its virtual operations are a bloc's own answers, which a feature's bloc may give otherwise;
// by default the bloc keeps the constraints and sub-blocs it is given, its mode (0) and fix
// status (1), and has no father. The other operations are the machinery, the same for every
// bloc: they work from the virtual ones and from the constraints stored as features (VYKIStCst)
// that point to the bloc's geometry.
//
// The stand-in has no solver: Solve answers 0 for a bloc with nothing to solve and raises
// VYKMfErrImpossibleOperation for any constraint it is asked to solve.
#include <vector>

#include "VYKBaseUnknown.h"
#include "VYKIBloc.h"
#include "VYKICst.h"
#include "VYKMetaClass.h"

class VYKExport VYKMfMFBloc : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  VYKMfMFBloc();

  virtual void AddConstraint(const VYKICst_var& constraint);
  virtual VYKListValVYKBaseUnknown_var ListConstraints();
  virtual VYKListValVYKBaseUnknown_var ListInternalCsts();
  virtual VYKListValVYKBaseUnknown_var ListExternalCsts(VYKListValVYKBaseUnknown_var& csts, VYKBaseUnknown_var context);
  virtual int GetFixStatus();
  virtual void SetFixStatus(int status);
  virtual int GetBlocMode();
  virtual void SetBlocMode(int mode);
  virtual void AddSubBloc(const VYKIBloc_var& bloc);
  virtual VYKListValVYKBaseUnknown_var ListSubBlocs();
  virtual VYKIBloc_var GetFatherBloc();
  virtual void DetachFromFatherBloc();

  VYKListValVYKBaseUnknown_var ListInternalBlocs();
  VYKListValVYKBaseUnknown_var ListFatherBlocs();
  int Solve(VYKListValVYKICst_var& csts, VYKBaseUnknown_var context);
  int Solve(VYKBaseUnknown_var context);
  void ListConnectedCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts);
  void ListConnectedDrivingCsts(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts);
  VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKListValVYKBaseUnknown_var& csts, const VYKBaseUnknown_var& element);
  VYKListValVYKBaseUnknown_var GetCstsOnElement(int type, VYKListValVYKBaseUnknown_var& csts,
                                                const VYKBaseUnknown_var& element);
  VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKUnicodeString interfaceName, VYKListValVYKBaseUnknown_var& csts,
                                                const VYKBaseUnknown_var& element);
  VYKListValVYKBaseUnknown_var GetCstsOnElement(VYKUnicodeString interfaceName, int type,
                                                VYKListValVYKBaseUnknown_var& csts, const VYKBaseUnknown_var& element);

 protected:
  ~VYKMfMFBloc() override;

 private:
  // The constraints on `element` that answer `interfaceName` (when not empty) and are of `type`
  // (when `anyType` is false), appended to `csts` when not there yet.
  void CollectCsts(const char* interfaceName, bool anyType, int type, VYKListValVYKBaseUnknown_var& csts,
                   const VYKBaseUnknown_var& element);
  void CollectConnected(VYKListValVYKBaseUnknown_var& elements, VYKListValVYKBaseUnknown_var& csts, bool drivingOnly);

  VYKListValVYKBaseUnknown_var _constraints;
  VYKListValVYKBaseUnknown_var _subBlocs;
  int _mode = 0;
  int _fixStatus = 1;
};
