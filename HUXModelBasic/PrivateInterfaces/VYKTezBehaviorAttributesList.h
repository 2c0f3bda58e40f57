#pragma once
// The attribute-behaviour table: for each (late type, attribute) of the catalogs, the
// attribute's input position, four integers that the host's other libraries read, the kind of
// value it takes, the family of its type and the interfaces a value must answer. Built once, on
// the first request, and kept for the life of the process.
#include <cstddef>
#include <cstring>

#include "VYKFatalError.h"
#include "VYKTypes.h"

// A list of record pointers in the platform's collection style: a count, a capacity, inner
// storage for InnerCapacity pointers, and the storage in use (the inner one until it is full,
// then a heap block that doubles each time it fills). It neither owns nor frees the records.
template <class Record, int InnerCapacity>
class VYKTezRecordPointerList {
 public:
  static constexpr int InnerStorageCapacity = InnerCapacity;

  VYKTezRecordPointerList() = default;
  VYKTezRecordPointerList(const VYKTezRecordPointerList&) = delete;
  VYKTezRecordPointerList& operator=(const VYKTezRecordPointerList&) = delete;
  virtual ~VYKTezRecordPointerList() { ReleaseGrownStorage(); }

  int Count() const { return _count; }
  int Capacity() const { return _capacity; }
  bool UsesInnerStorage() const { return _storage == _inner; }

  // Appends at position Count() + 1. A failed allocation (std::bad_alloc) leaves the list as
  // it was.
  void Append(Record* record) {
    if (_count == _capacity) {
      Record** grown = new Record*[2 * static_cast<std::size_t>(_capacity)];
      std::memcpy(grown, _storage, sizeof(Record*) * static_cast<std::size_t>(_count));
      ReleaseGrownStorage();
      _storage = grown;
      _capacity *= 2;
    }
    _storage[_count++] = record;
  }

 protected:
  // 0-based; callers check the range.
  Record* At(int index) const { return _storage[index]; }
  // Forgets every pointer and goes back to the inner storage.
  void Reset() {
    ReleaseGrownStorage();
    _storage = _inner;
    _capacity = InnerCapacity;
    _count = 0;
  }

 private:
  void ReleaseGrownStorage() {
    if (_storage != _inner) delete[] _storage;
  }

  int _count = 0;
  int _capacity = InnerCapacity;
  Record* _inner[InnerCapacity] = {};
  Record** _storage = _inner;
};

// One row: a plain record that points at texts and interface identifiers living as long as the
// library; it never copies or frees them.
struct VYKExport VYKTezBehaviorAttribute {
  static constexpr int InterfaceSlots = 11;

  VYKTezBehaviorAttribute(const char* qualifiedType, const char* lateType, const char* attribute, int position,
                          int int2, int int3, int int4, int int5, const char* valueKind, const char* family,
                          const void* interface1, const void* interface2, const void* interface3,
                          const void* interface4, const void* interface5, const void* interface6,
                          const void* interface7, const void* interface8, const void* interface9,
                          const void* interface10, const void* interface11);
  // Clears the pointers and frees nothing: the record owns none of what they point at.
  ~VYKTezBehaviorAttribute();
  VYKTezBehaviorAttribute(const VYKTezBehaviorAttribute&) = delete;
  VYKTezBehaviorAttribute& operator=(const VYKTezBehaviorAttribute&) = delete;

  // "`<late type>`@`<catalog file>`".
  const char* _QualifiedType;
  const char* _LateType;
  const char* _Attribute;
  // The 1-based input position; 0 when the attribute is not an input by position.
  int _Position;
  int _Int2;
  int _Int3;
  int _Int4;
  int _Int5;
  // "Point", "Length", "Surface" ... or "".
  const char* _ValueKind;
  // "HUXPoint", "Surface" ... or "".
  const char* _Family;
  // Addresses of the platform's IID_ data of each interface, from the first slot on; null after
  // the last one used.
  const void* _Interfaces[InterfaceSlots];
};

class VYKExport VYKTezBehaviorAttributesList : public VYKTezRecordPointerList<VYKTezBehaviorAttribute, 577> {
 public:
  // The table, built whole on the first call. When building raises, nothing is kept and the
  // next call starts again.
  static VYKTezBehaviorAttributesList* GetBehaviorAttributesList();

  int Size() const { return Count(); }
  // The record at 1-based position iPos; any other position is a broken invariant.
  VYKTezBehaviorAttribute* operator[](int iPos) const {
    if (!(iPos > 0 && iPos <= Count()))
      VYKFatalError("iPos > 0 && iPos <= _Size", "VYKTezBehaviorAttributesList.h", FatalLine);
    return At(iPos - 1);
  }
  // Appends one new record of these values; always a success status.
  HRESULT Declare(const char* qualifiedType, const char* lateType, const char* attribute, int position, int int2,
                  int int3, int int4, int int5, const char* valueKind, const char* family, const void* interface1,
                  const void* interface2, const void* interface3, const void* interface4, const void* interface5,
                  const void* interface6, const void* interface7, const void* interface8, const void* interface9,
                  const void* interface10, const void* interface11);

  // Frees every record.
  ~VYKTezBehaviorAttributesList() override;

  static VYKTezBehaviorAttributesList* pBehaviorAttributesList;

  // Lines carried by the out-of-range report and by the statuses of Declare.
  static constexpr int FatalLine = 62;
  static constexpr int DeclareLine = 1367;

 protected:
  // Declares every row of the table, then the terminator row.
  VYKTezBehaviorAttributesList();

 private:
  void FreeRecords();
};
