#pragma once
// Reads and writes one attribute of a feature by the attribute's name, for callers that hold
// any interface of the feature and no catalog key. The key is asked of the feature on every
// call and released before the call returns. Values are the attribute's own (index 0).
//
// Every operation fails when the object gives no attribute access or has no attribute of that
// name; a getter that fails leaves its out argument as it was (but the list getter, which
// empties its list first). Statuses are made by VYKError::GetReturn with the source
// "VYKHUXKeyToolKit". Platform errors raised by the spec store are not caught.
#include "VYKListVal.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

class VYKExport VYKHUXKeyToolKit {
 public:
  VYKHUXKeyToolKit();
  virtual ~VYKHUXKeyToolKit();

  // The stored Boolean, valued or not (an unvalued one reads as the spec store answers).
  static HRESULT GetAttrBoolean(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, unsigned char& value);
  // S_FALSE, with `value` untouched, for an attribute without a value.
  static HRESULT GetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, int& value);
  static HRESULT GetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, VYKUnicodeString& value);
  // A failure when the attribute holds no feature; `value` is then empty.
  static HRESULT GetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                   VYKISpecObject_var& value);
  // Empties `values`, then appends the attribute's features in their order.
  static HRESULT GetAttrSpecObjectList(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                       VYKListValVYKBaseUnknown_var& values);

  static HRESULT SetAttrBoolean(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                const unsigned char& value);
  static HRESULT SetAttrInteger(const VYKBaseUnknown_var& object, const VYKUnicodeString& name, const int& value);
  static HRESULT SetAttrString(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                               const VYKUnicodeString& value);
  // An empty value fails at once: it never clears the attribute.
  static HRESULT SetAttrSpecObject(const VYKBaseUnknown_var& object, const VYKUnicodeString& name,
                                   const VYKISpecObject_var& value);
};
