#pragma once
// A record of graphic property values handed to VYKIVisProperties: each property that was
// given a value, with the inheritance flag it was given with. The stand-in keeps the line type
// only, the one property its callers set.
#include "VYKTypes.h"

class VYKExport VYKVisPropertiesValues {
 public:
  VYKVisPropertiesValues() = default;

  // Line types are the visualisation's own codes (4 is the dash-dot axis style).
  void SetLineType(unsigned int lineType, int inheritance = 0) {
    _lineType = lineType;
    _lineTypeInheritance = inheritance;
    _hasLineType = true;
  }
  // E_FAIL, and nothing written, when the record holds no line type.
  HRESULT GetLineType(unsigned int& lineType, int& inheritance) const {
    if (!_hasLineType) return E_FAIL;
    lineType = _lineType;
    inheritance = _lineTypeInheritance;
    return S_OK;
  }

 private:
  unsigned int _lineType = 0;
  int _lineTypeInheritance = 0;
  bool _hasLineType = false;
};
