#pragma once
// Basic types of the component kernel: statuses, interface identifiers, export marks.
#include <cstdint>
#include <cstring>

#define VYKExport __attribute__((visibility("default")))
#define VYKHidden __attribute__((visibility("hidden")))

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

// An interface identifier. Identifiers are compared by their name so that one declared in
// a header and defined once in a library compares equal wherever its address was taken.
struct IID {
  const char* name;
};
inline bool operator==(const IID& a, const IID& b) { return &a == &b || std::strcmp(a.name, b.name) == 0; }
