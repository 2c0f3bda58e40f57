// The run-time library loader and its setting: the directory text handed out stays valid when
// the setting changes; a library name resolves to a regular file whose real path lies inside
// the configured directory; a function is looked up in that library itself, not in the
// libraries it depends on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "VYKGetFunctionAddress.h"

namespace {

namespace fs = std::filesystem;

TEST(RuntimeDirectory, TheTextHandedOutStaysValidWhenTheSettingChanges) {
  const char* first = VYKGetRuntimeLibraryDirectory();
  const std::string firstText = first;
  const std::string longer = "/tmp/" + std::string(512, 'd');
  VYKSetRuntimeLibraryDirectory(longer.c_str());
  const char* second = VYKGetRuntimeLibraryDirectory();
  VYKSetRuntimeLibraryDirectory("/elsewhere");
  const char* third = VYKGetRuntimeLibraryDirectory();
  EXPECT_EQ(std::string(first), firstText);
  EXPECT_EQ(std::string(second), longer);
  EXPECT_STREQ(third, "/elsewhere");
  VYKSetRuntimeLibraryDirectory(nullptr);
  EXPECT_EQ(std::string(VYKGetRuntimeLibraryDirectory()), firstText);
  EXPECT_EQ(std::string(first), firstText);
}

// A fresh run-time directory holding a copy of the test library and the traps of the table;
// the setting points at it while the object lives.
struct RuntimeDirectory {
  fs::path dir, outside, installed;
  RuntimeDirectory() {
    installed = fs::path(VYKGetRuntimeLibraryDirectory()) / "libVYKTestRuntime.so";
    std::string templ = (fs::temp_directory_path() / "vykrt.XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a run-time directory");
    dir = templ;
    outside = dir.string() + ".outside";
    fs::create_directories(outside);
    fs::copy_file(installed, dir / "libCopied.so");
    fs::copy_file(installed, outside / "libOutside.so");
    fs::create_symlink(dir / "libCopied.so", dir / "libLinkedWithin.so");
    fs::create_symlink(outside / "libOutside.so", dir / "libLinkedOut.so");
    fs::create_symlink("../" + outside.filename().string() + "/libOutside.so", dir / "libLinkedOutRelative.so");
    fs::create_directories(dir / "libDirectory.so");
    mkfifo((dir / "libFifo.so").c_str(), 0600);
    VYKSetRuntimeLibraryDirectory(dir.c_str());
  }
  ~RuntimeDirectory() {
    VYKSetRuntimeLibraryDirectory(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::remove_all(outside, ec);
  }
};

struct LoaderCase {
  const char* name;
  const char* library;
  const char* function;
  bool found;
  const char* message;
};
const LoaderCase kLoaderCases[] = {
    {"a library in the directory", "Copied", "VYKTestRuntimeAnswer", true, ""},
    {"a link to a library within it", "LinkedWithin", "VYKTestRuntimeAnswer", true, ""},
    {"a link leading out of it", "LinkedOut", "VYKTestRuntimeAnswer", false, "library not found"},
    {"a relative link leading out", "LinkedOutRelative", "VYKTestRuntimeAnswer", false, "library not found"},
    {"a directory of a library's name", "Directory", "VYKTestRuntimeAnswer", false, "library not found"},
    {"a FIFO of a library's name, never opened", "Fifo", "VYKTestRuntimeAnswer", false, "library not found"},
    {"no such library", "Missing", "VYKTestRuntimeAnswer", false, "library not found"},
    {"a name with a path", "../x/Copied", "VYKTestRuntimeAnswer", false, "refused library name"},
    {"a function of a library it depends on", "Copied", "getenv", false, "function not found"},
    {"a function of the platform library", "Copied", "VYKGetRuntimeLibraryDirectory", false, "function not found"},
    {"no such function", "Copied", "NoSuchFunction", false, "function not found"},
};

TEST(RuntimeLoader, ANameResolvesToARegularFileInsideTheDirectoryAndAFunctionOfThatLibrary) {
  RuntimeDirectory runtime;
  for (const LoaderCase& c : kLoaderCases) {
    SCOPED_TRACE(c.name);
    const LibraryHandler h = VYKGetFunctionAddress(c.library, c.function, nullptr, -1, 1, 0);
    EXPECT_EQ(h.address != nullptr, c.found);
    EXPECT_STREQ(h.message, c.message);
    if (c.found) {
      EXPECT_EQ(reinterpret_cast<int (*)()>(h.address)(), 42);
    }
  }
}

}  // namespace
