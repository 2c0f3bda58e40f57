#pragma once
// Datum status of features: whether a feature is a datum (made without inputs), and marking
// it as one or not.
//
// The stored mark is the top 4-bit field (bits 28 to 31) of the feature's integer "VisuGraph":
// 0 for no stored information, 1 for "not a datum", 2 and more for "a datum". It is read here
// and written only through the platform's datum behaviour (VYKISurfacicDatumBehavior).
#include "VYKAttrKind.h"
#include "VYKBaseUnknown.h"
#include "VYKTypes.h"

class VYKExport VYKTezDatumServices {
 public:
  VYKTezDatumServices();
  virtual ~VYKTezDatumServices();

  // The datum status: 0 not a datum, 1 or more a datum, -1 for a null object. A feature that
  // carries "NO_MODIFY" and has no usable stored mark answers 0. A stored top field of 8 to 15
  // answers its read-back value, -9 to -2. Features that predate the stored mark are judged by
  // what they hold and point to. With `update` set, the answer of a feature without a usable
  // mark is stored (any answer but 0 marks a datum), unless its document is known to be clean.
  // A feature with no usable mark and no attribute access raises the platform's null-pointer
  // error.
  static int IsADatum(VYKBaseUnknown* object, VYKBoolean update);

  // The stored datum information: the top field of "VisuGraph" shifted down as a signed value,
  // less 1 (0 to 7 read -1 to 6, 8 to 15 read -9 to -2), or -1 when the object has no attribute
  // access, no "VisuGraph" or no value in it. Raises nothing for a missing access.
  static int ReadDatumInfo(VYKBaseUnknown* object);

  // Marks the object a datum (mode not 0) or not (mode 0) through its datum behaviour, and
  // returns that call's status; E_FAIL, with nothing changed, when it has no datum behaviour.
  static HRESULT SetDatum(VYKBaseUnknown* object, int mode);

 private:
  friend struct VYKTezDatumServicesProbe;  // lets the tests reach the private helpers

  // The store of IsADatum's judgement; the same as SetDatum.
  static HRESULT SetDatumFromIsADatum(VYKBaseUnknown* object, int mode);
  // Mask and shift of "VisuGraph" field 0 to 3 (top field first); other indexes leave both
  // outputs as they were.
  static void GetDatumMaskAndDecal(int index, int& mask, int& shift);
};
