#pragma once
// A weak reference: it points at an object without counting a reference on it, and reads empty
// once the object is gone. It points at the object an interface stands for (GetImpl), so any
// interface of a feature gives the same reference.
#include "VYKSmartPtr.h"

class VYKExport VYKBaseUnknown_WR {
 public:
  VYKBaseUnknown_WR() = default;
  explicit VYKBaseUnknown_WR(VYKBaseUnknown* object);
  VYKBaseUnknown_WR(const VYKBaseUnknown_WR& other);
  VYKBaseUnknown_WR& operator=(const VYKBaseUnknown_WR& other);
  VYKBaseUnknown_WR& operator=(VYKBaseUnknown* object);
  ~VYKBaseUnknown_WR();

  // A new reference to the object, empty once it is gone (or when none was given).
  VYKBaseUnknown_var Get() const;
  bool IsEmpty() const;

  // Called by the object as its last reference goes, before anything of it is destroyed.
  static void Expire(VYKBaseUnknown* object);

  // What the references to one object share (the kernel's own).
  struct Block;

 private:
  void Reset(Block* block);
  Block* _block = nullptr;
};
