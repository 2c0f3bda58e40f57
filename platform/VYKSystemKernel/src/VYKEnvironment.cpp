#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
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
// Every directory text handed out, kept for the process: a caller may hold the text of an
// earlier setting while the setting changes.
const char* Interned(const std::string& dir) {
  static auto* texts = new std::set<std::string>;
  return texts->insert(dir).first->c_str();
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
  if (!OverrideDir().empty()) return Interned(OverrideDir());
  if (const char* env = std::getenv("VYK_RUNTIME_LIBRARY_DIR"); env && *env) return Interned(env);
  return Interned(vykhooks::PlatformLibraryFolder() + "/VYKRuntime");
}

namespace {
// The real path of the library file of that name, when it is a regular file whose real path
// lies inside the real run-time directory: a symbolic link may point within it, never out.
bool ResolveLibrary(const char* libraryName, std::string& resolved) {
  char* dir = realpath(VYKGetRuntimeLibraryDirectory(), nullptr);
  if (!dir) return false;
  const std::string root = std::string(dir) + "/";
  std::free(dir);
  char* file = realpath((root + "lib" + libraryName + ".so").c_str(), nullptr);
  if (!file) return false;
  resolved = file;
  std::free(file);
  struct stat info {};
  return resolved.compare(0, root.size(), root) == 0 && stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The function as the library itself defines it; a symbol that only a library it depends on
// defines (getenv of the C library) is not the library's.
void* OwnFunction(void* handle, const char* functionName) {
  void* address = dlsym(handle, functionName);
  if (!address) return nullptr;
  link_map* own = nullptr;
  link_map* holder = nullptr;
  Dl_info info{};
  if (dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 ||
      !dladdr1(address, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP))
    return nullptr;
  return holder == own ? address : nullptr;
}
}  // namespace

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
  // Cached by real path: a library stays loaded, but only the configured directory is searched.
  std::string path;
  if (!ResolveLibrary(libraryName, path)) {
    result.message = "library not found";
    return result;
  }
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
  result.address = OwnFunction(handle, functionName);
  if (!result.address) result.message = "function not found";
  return result;
}
