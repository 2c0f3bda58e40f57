#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "VYKGetEnvValue.h"
#include "VYKGetFunctionAddress.h"
#include "VYKPlatformHooks.h"

int VYKGetEnvValue(const char* name, char** value) {
  if (value) *value = nullptr;
  if (!name || !*name) return 1;
  const char* text = std::getenv(name);
  if (!text) return 1;
  if (value) {
    *value = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    if (*value) std::strcpy(*value, text);
  }
  return 0;
}

namespace {
std::string& OverrideDir() {
  static std::string dir;
  return dir;
}
std::string& ResolvedDir() {
  static std::string dir;
  return dir;
}

}  // namespace

std::string vykhooks::PlatformLibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&VYKGetRuntimeLibraryDirectory), &info) && info.dli_fname) {
    std::string path = info.dli_fname;
    auto slash = path.rfind('/');
    if (slash != std::string::npos) return path.substr(0, slash);
  }
  return ".";
}

namespace {
bool SafeLibraryName(const char* name) {
  if (!name || !*name) return false;
  if (std::strchr(name, '/') || std::strchr(name, '\\')) return false;
  if (std::strstr(name, "..")) return false;
  return true;
}

// Opened libraries by path; never closed (objects they made must outlive any caller).
std::map<std::string, void*>& Opened() {
  static auto* m = new std::map<std::string, void*>;
  return *m;
}
}  // namespace

void VYKSetRuntimeLibraryDirectory(const char* dir) { OverrideDir() = dir ? dir : ""; }

const char* VYKGetRuntimeLibraryDirectory() {
  std::string& out = ResolvedDir();
  if (!OverrideDir().empty()) {
    out = OverrideDir();
  } else if (const char* env = std::getenv("VYK_RUNTIME_LIBRARY_DIR"); env && *env) {
    out = env;
  } else {
    out = vykhooks::PlatformLibraryFolder() + "/VYKRuntime";
  }
  return out.c_str();
}

LibraryHandler VYKGetFunctionAddress(const char* libraryName, const char* functionName, const char* otherName,
                                     int version, int mode, int flags) {
  LibraryHandler result{nullptr, nullptr, ""};
  VYK_OBSERVE("VYKGetFunctionAddress", libraryName ? libraryName : "", functionName ? functionName : "",
              otherName ? otherName : "", std::to_string(version), std::to_string(mode), std::to_string(flags));
  if (!SafeLibraryName(libraryName)) {
    result.message = "refused library name";
    return result;
  }
  if (!functionName || !*functionName) {
    result.message = "no function name";
    return result;
  }
  // Cached by path: a library stays loaded, but only the configured directory is searched.
  std::string path = std::string(VYKGetRuntimeLibraryDirectory()) + "/lib" + libraryName + ".so";
  void* handle = nullptr;
  auto it = Opened().find(path);
  if (it != Opened().end()) {
    handle = it->second;
  } else {
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
      result.message = "library not found";
      return result;
    }
    Opened().emplace(path, handle);
  }
  result.library = handle;
  result.address = dlsym(handle, functionName);
  if (!result.address) result.message = "function not found";
  return result;
}
