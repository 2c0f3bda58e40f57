#include "VYKError.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "VYKFatalError.h"
#include "VYKPlatformHooks.h"

VYKImplementClass(VYKError, 1, VYKBaseUnknown, "VYKNull", "VYKSystemKernel")
VYKImplementClass(VYKInternalError, 1, VYKError, "VYKNull", "VYKSystemKernel")
VYKImplementClass(VYKNullVarError, 1, VYKError, "VYKNull", "VYKSystemKernel")

VYKError::VYKError(const char* messageKey, const char* messageCatalog)
    : _key(messageKey ? messageKey : ""), _catalog(messageCatalog ? messageCatalog : "") {}

void VYKError::RaiseSelf() { throw this; }

void VYKError::Throw(VYKError* error, const char* file, int line) {
  if (!error) error = new VYKInternalError("NullErrorThrown", "VYKSystemKernel");
  error->_file = file ? file : "";
  error->_line = line;
  error->RaiseSelf();
  throw error;  // not reached: every kind throws itself
}

VYKNullVarError::VYKNullVarError() : VYKError("NullVar", "VYKSystemKernel") {
  SetMessageText("an empty smart pointer was used");
}

void ThrowErrorNullVar() { VYKError::Throw(new VYKNullVarError, __FILE__, __LINE__); }

namespace {
// Statuses made by GetReturn carry an index into this table, so that the file and line they
// were made at can be read back. A call site always gives the same status.
//   bit 31: failure; bits 30..24: 0x5A marker; bits 23..0: record index.
constexpr std::uint32_t kMarker = 0x5Au << 24;
constexpr std::uint32_t kMarkerMask = 0x7Fu << 24;
using RecordKey = std::tuple<bool, std::string, int, std::string>;
using RecordView = std::tuple<bool, std::string_view, int, std::string_view>;
// Orders keys and views of keys alike, so that a look-up needs no key built.
struct ByView {
  using is_transparent = void;
  static RecordView View(const RecordKey& k) {
    return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)};
  }
  static const RecordView& View(const RecordView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return View(a) < View(b);
  }
};
struct Records {
  std::vector<VYKError::ReturnRecord> list;
  std::map<RecordKey, std::uint32_t, ByView> index;
};
Records& TheRecords() {
  static auto* r = new Records;
  return *r;
}
}  // namespace

HRESULT VYKError::GetReturn(int successFlag, VYKError* error, VYKBaseUnknown*, const char* file, int line) {
  std::string_view kind;
  bool success = successFlag == 1 && !error;
  if (error) {
    kind = error->IsA();  // a metaclass name: lives for the process
    error->Flush();
  }
  Records& r = TheRecords();
  // Looked up by views: a call site seen before costs no allocation.
  const std::string_view where = file ? file : "";
  auto it = r.index.find(RecordView(success, where, line, kind));
  std::uint32_t idx;
  if (it != r.index.end()) {
    idx = it->second;
  } else {
    idx = static_cast<std::uint32_t>(r.list.size());
    r.list.push_back({success, std::string(where), line, std::string(kind)});
    r.index.emplace(RecordKey(success, std::string(where), line, std::string(kind)), idx);
  }
  std::uint32_t code = (success ? 0u : 0x80000000u) | kMarker | (idx & 0xFFFFFFu);
  return static_cast<HRESULT>(code);
}

const VYKError::ReturnRecord* VYKError::GetReturnRecord(HRESULT status) {
  auto code = static_cast<std::uint32_t>(status);
  if ((code & kMarkerMask) != kMarker) return nullptr;
  Records& r = TheRecords();
  std::uint32_t idx = code & 0xFFFFFFu;
  return idx < r.list.size() ? &r.list[idx] : nullptr;
}

namespace {
vykhooks::FatalHandler& Handler() {
  static vykhooks::FatalHandler h;
  return h;
}
}  // namespace

void vykhooks::SetFatalHandler(FatalHandler handler) { Handler() = std::move(handler); }

void VYKFatalError(const char* condition, const char* file, int line) {
  std::string message = std::string("AssertionFailed:") + (condition ? condition : "") + " " + (file ? file : "") +
                        " " + std::to_string(line);
  if (Handler()) Handler()(message);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
}
