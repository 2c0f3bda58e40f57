#pragma once
// The attribute-exposure table: values of features exposed under names of their own, either a
// whole attribute of a late type or one element of a list attribute. Built once, on the first
// request, and kept for the life of the process; the host's other libraries read it.
#include "VYKTezBehaviorAttributesList.h"

// One row: a plain record that points at texts living as long as the library.
struct VYKExport VYKTezExposedAttribute {
  VYKTezExposedAttribute(const char* lateType, const char* exposedName, const char* attribute, int index, int int2,
                         int int3);
  // Clears the text pointers and frees nothing: the record owns none of the texts.
  ~VYKTezExposedAttribute();
  VYKTezExposedAttribute(const VYKTezExposedAttribute&) = delete;
  VYKTezExposedAttribute& operator=(const VYKTezExposedAttribute&) = delete;

  const char* _LateType;
  const char* _ExposedName;
  // The list attribute whose element is exposed; "" when the exposed name is the attribute.
  const char* _Attribute;
  // The 1-based element of _Attribute; 0 when _Attribute is "".
  int _Index;
  int _Int2;
  int _Int3;
};

class VYKExport VYKTezExposedAttributesList : public VYKTezRecordPointerList<VYKTezExposedAttribute, 87> {
 public:
  // The table, built whole on the first call. When building raises, nothing is kept and the
  // next call starts again.
  static VYKTezExposedAttributesList* GetExposedAttributesList();

  int Size() const { return Count(); }
  // The record at 1-based position iPos; any other position is a broken invariant.
  VYKTezExposedAttribute* operator[](int iPos) const {
    if (!(iPos > 0 && iPos <= Count()))
      VYKFatalError("iPos > 0 && iPos <= _Size", "VYKTezExposedAttributesList.h", FatalLine);
    return At(iPos - 1);
  }
  // Appends one new record of these values; always a success status.
  HRESULT Declare(const char* lateType, const char* exposedName, const char* attribute, int index, int int2, int int3);

  // Frees every record.
  ~VYKTezExposedAttributesList() override;

  static VYKTezExposedAttributesList* pExposedAttributesList;

  // Lines carried by the out-of-range report and by the statuses of Declare.
  static constexpr int FatalLine = 45;
  static constexpr int DeclareLine = 192;

 protected:
  // Declares every row of the table.
  VYKTezExposedAttributesList();

 private:
  void FreeRecords();
};
