#pragma once
// The import source description of points, lines, planes, multi-extracts and intersections:
// the flag is 1, and 0 for a centre point, a line of a kind with a support that has one, every
// multi-extract and every intersection.
#include "VYKMmiSourceDescriptionForImportAdapter.h"

class VYKExport VYKTezSourceDescriptionForImport : public VYKMmiSourceDescriptionForImportAdapter {
  VYKDeclareClass;

 public:
  VYKTezSourceDescriptionForImport();
  static VYKBaseUnknown* CreateItself();
  // E_FAIL, the flag 1, when the extended object is not a spec object.
  HRESULT GetImportSourceFlag(unsigned char& flag) override;

 protected:
  ~VYKTezSourceDescriptionForImport() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMmiSourceDescriptionForImportVYKTezSourceDescriptionForImport(
    VYKBaseUnknown* extended, const IID& iid);
