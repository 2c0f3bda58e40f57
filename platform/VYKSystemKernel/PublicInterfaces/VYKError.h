#pragma once
// Platform errors and the try/catch macros. Errors travel as C++ exceptions whose type is
// the error's own kind (a pointer to it), so that a handler for a kind catches that kind and
// its sub-kinds, stack unwinding releases smart pointers on the way, and exceptions that
// are not platform errors pass through the macros untouched.
//
//   VYKTry { ... }
//   VYKCatch(VYKMfErrNotYetImplemented, err) { err->Flush(); }
//   VYKCatch(VYKError, err) { VYKRethrow(err); }
//   VYKEndTry
//
// The in-flight error owns one reference: a handler either flushes it (Flush), throws it on
// (VYKRethrow, the same object), or hands it to VYKError::GetReturn, which flushes it.
#include <string>

#include "VYKBaseUnknown.h"
#include "VYKMetaClass.h"

class VYKExport VYKError : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  explicit VYKError(const char* messageKey = "", const char* messageCatalog = "");

  const char* GetMessageKey() const { return _key.c_str(); }
  const char* GetMessageCatalog() const { return _catalog.c_str(); }
  const char* GetMessageText() const { return _text.c_str(); }
  void SetMessageText(const std::string& text) { _text = text; }
  // Where the error was last thrown: a file (empty when thrown on without one) and line.
  const char* GetSourceFile() const { return _file.c_str(); }
  int GetSourceLine() const { return _line; }

  // Raises the error: control goes to the innermost handler of its kind.
  [[noreturn]] static void Throw(VYKError* error, const char* file = nullptr, int line = 0);
  // Discards a caught error.
  void Flush() { Release(); }

  // A status from a success flag (1 success, 0 failure) or a caught error (a failure, the
  // error is flushed), recorded with the source file and line so that a caller can read them
  // back with GetReturnRecord.
  static HRESULT GetReturn(int successFlag, VYKError* error, VYKBaseUnknown* object, const char* file, int line);
  struct ReturnRecord {
    bool success;
    std::string file;
    int line;
    std::string errorKind;  // empty unless made from a caught error
  };
  // Null for a status that GetReturn did not make.
  static const ReturnRecord* GetReturnRecord(HRESULT status);

  // Throws this object as its own kind; every kind overrides it (VYKDeclareErrorKind).
  [[noreturn]] virtual void RaiseSelf();

 private:
  std::string _key, _catalog, _text, _file;
  int _line = 0;
};

#define VYKDeclareErrorKind(Kind) \
  VYKDeclareClass;                \
  [[noreturn]] void RaiseSelf() override { throw this; }

// A broken invariant inside the platform or a system library.
class VYKExport VYKInternalError : public VYKError {
  VYKDeclareErrorKind(VYKInternalError);

 public:
  using VYKError::VYKError;
};

// Raised when an empty smart pointer is used.
class VYKExport VYKNullVarError : public VYKError {
  VYKDeclareErrorKind(VYKNullVarError);

 public:
  VYKNullVarError();
};

#define VYKTry try
#define VYKCatch(Kind, var) catch (Kind * var)
#define VYKEndTry
#define VYKRethrow(err) VYKError::Throw(err)
#define VYKThrow(err) VYKError::Throw(err, __FILE__, __LINE__)
