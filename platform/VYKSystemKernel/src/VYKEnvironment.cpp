#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "VYKComponentLibraries.h"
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
// Every directory text handed out, kept for the process: a caller may hold the text of an
// earlier setting while the setting changes.
const char* Interned(const std::string& dir) {
  static auto* texts = new std::set<std::string>;
  return texts->insert(dir).first->c_str();
}

// A directory the platform loads libraries from: what a call set, else the setting, else a
// default next to the platform library.
struct ConfiguredDirectory {
  const char* setting;
  const char* besidePlatform;  // appended to the platform library's folder
  std::string set;

  const char* Get() const {
    if (!set.empty()) return Interned(set);
    if (const char* env = std::getenv(setting); env && *env) return Interned(env);
    return Interned(vykhooks::PlatformLibraryFolder() + besidePlatform);
  }
};
ConfiguredDirectory g_runtimeDirectory{"VYK_RUNTIME_LIBRARY_DIR", "/VYKRuntime", {}};
ConfiguredDirectory g_componentDirectory{"VYK_COMPONENT_LIBRARY_DIR", "", {}};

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

void VYKSetRuntimeLibraryDirectory(const char* dir) { g_runtimeDirectory.set = dir ? dir : ""; }

const char* VYKGetRuntimeLibraryDirectory() { return g_runtimeDirectory.Get(); }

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

namespace {

std::vector<VYKComponentLibrary>& ComponentOutcomes() {
  static auto* outcomes = new std::vector<VYKComponentLibrary>;  // kept to the end, as the libraries
  return *outcomes;
}

// The names of a dictionary file, in line order: the first word of each line, comments dropped.
std::vector<std::string> DictionaryNames(const std::filesystem::path& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    names.push_back(line.substr(first, line.find_first_of(" \t\r", first) - first));
  }
  return names;
}

VYKComponentLibrary LoadComponent(const std::string& name, const std::string& dictionary) {
  VYKComponentLibrary outcome;
  outcome.name = name;
  outcome.dictionary = dictionary;
  if (!SafeLibraryName(name.c_str())) {
    outcome.message = "refused library name";
    return outcome;
  }
  // A library the host linked (found by its soname, wherever it came from), or the same file
  // loaded before, is the process's already: a second copy would enter every registration twice.
  const std::string file = "lib" + name + ".so";
  const std::string path = std::string(VYKGetComponentLibraryDirectory()) + "/" + file;
  const bool linked = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr;
  if (linked || dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
    if (!linked) outcome.path = path;
    outcome.loaded = true;
    outcome.message = "already in the process";
    return outcome;
  }
  outcome.path = path;
  if (dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) {
    outcome.loaded = true;
    outcome.message = "loaded";
    return outcome;
  }
  const char* why = dlerror();
  outcome.message = why ? why : "not loaded";
  // Its registrations will be missing: the host's developer is told why.
  std::fprintf(stderr, "VYKPlatform: component library %s named in %s not loaded: %s\n", name.c_str(),
               dictionary.c_str(), outcome.message.c_str());
  return outcome;
}

}  // namespace

void VYKSetComponentLibraryDirectory(const char* dir) { g_componentDirectory.set = dir ? dir : ""; }

const char* VYKGetComponentLibraryDirectory() { return g_componentDirectory.Get(); }

std::string VYKGetComponentDictionaryDirectory() {
  return vykhooks::PlatformLibraryFolder() + "/../share/VYKPlatform/dictionary";
}

std::vector<VYKComponentLibrary> VYKLoadComponentDictionaries(const char* directory) {
  std::vector<VYKComponentLibrary> outcomes;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  if (directory && *directory) {
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
      if (entry.path().extension() == ".dico" && entry.is_regular_file(error)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files)
    for (const std::string& name : DictionaryNames(file)) outcomes.push_back(LoadComponent(name, file.string()));
  ComponentOutcomes().insert(ComponentOutcomes().end(), outcomes.begin(), outcomes.end());
  return outcomes;
}

void VYKLoadComponentLibraries() {
  static bool done = false;
  if (done) return;
  done = true;  // before loading: a library's start-up may query the dictionary itself
  VYKLoadComponentDictionaries(VYKGetComponentDictionaryDirectory().c_str());
}

std::vector<VYKComponentLibrary> VYKListComponentLibraries() { return ComponentOutcomes(); }
