// Component libraries named by dictionary files: what the first dictionary query loads from the
// install tree, how a dictionary file is read, and where libraries are opened from.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VYKComponentLibraries.h"
#include "VYKFillDictionary.h"
#include "VYKGetFunctionAddress.h"

namespace {

// A fresh directory of dictionary files, removed with the object.
struct DictionaryDirectory {
  std::filesystem::path dir;
  DictionaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyk-dico-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
  }
  ~DictionaryDirectory() { std::filesystem::remove_all(dir); }
  void Write(const char* file, const std::string& text) const { std::ofstream(dir / file) << text; }
};

bool InProcess(const char* file) { return dlopen(file, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

// The tests link the library, so the first query finds it in the process already: it is not
// opened a second time, and its registrations are in the dictionary once.
TEST(ComponentLibraries, TheFirstQueryReadsTheInstallTreesDictionary) {
  std::vector<VYKDictionaryEntry> entries = VYKListDictionary();
  std::vector<VYKComponentLibrary> outcomes = VYKListComponentLibraries();
  auto library =
      std::find_if(outcomes.begin(), outcomes.end(), [](const VYKComponentLibrary& o) { return o.name == "HUXModel"; });
  ASSERT_NE(library, outcomes.end()) << "nothing read from " << VYKGetComponentDictionaryDirectory();
  EXPECT_EQ(std::filesystem::path(library->dictionary).filename(), "HUXModel.dico");
  EXPECT_TRUE(library->loaded);
  EXPECT_EQ(library->message, "already in the process");
  EXPECT_EQ(library->path, "");
  int factories = 0;
  for (const VYKDictionaryEntry& e : entries)
    factories += e.className == "VYKHUXFactory" && e.interfaceName == "VYKIHUXFactory" ? 1 : 0;
  EXPECT_EQ(factories, 1);

  VYKLoadComponentLibraries();
  EXPECT_EQ(VYKListComponentLibraries().size(), outcomes.size()) << "read once per process";
}

// Files are read in name order, each line's first word is a name, '#' starts a comment; only
// *.dico files count. A name with a path in it is refused without anything opened; a library
// is opened from the component library directory only.
TEST(ComponentLibraries, ADictionaryNamesLibrariesOfTheComponentDirectoryOnly) {
  VYKSetComponentLibraryDirectory(VYKGetRuntimeLibraryDirectory());
  const std::string componentDir = VYKGetComponentLibraryDirectory();
  DictionaryDirectory dico;
  dico.Write("b.dico", "# the fixture of run-time look-ups\n\n  VYKTestRuntime   # a comment\n../VYKTestRuntime\n");
  dico.Write("a.dico", "sub/VYKTestRuntime\r\nVYKNoSuchLibrary\r\n");
  dico.Write("c.txt", "VYKNotADictionary\n");

  std::vector<VYKComponentLibrary> outcomes = VYKLoadComponentDictionaries(dico.dir.c_str());
  struct Expected {
    const char* name;
    const char* file;
    bool loaded;
    std::string path;
  };
  const Expected expected[] = {
      {"sub/VYKTestRuntime", "a.dico", false, ""},
      {"VYKNoSuchLibrary", "a.dico", false, componentDir + "/libVYKNoSuchLibrary.so"},
      {"VYKTestRuntime", "b.dico", true, componentDir + "/libVYKTestRuntime.so"},
      {"../VYKTestRuntime", "b.dico", false, ""},
  };
  ASSERT_EQ(outcomes.size(), std::size(expected));
  for (size_t i = 0; i < outcomes.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(outcomes[i].name, expected[i].name);
    EXPECT_EQ(std::filesystem::path(outcomes[i].dictionary).filename(), expected[i].file);
    EXPECT_EQ(outcomes[i].loaded, expected[i].loaded) << outcomes[i].message;
    EXPECT_EQ(outcomes[i].path, expected[i].path);
    EXPECT_FALSE(outcomes[i].message.empty());
  }
  EXPECT_EQ(outcomes[0].message, "refused library name");
  EXPECT_EQ(outcomes[3].message, "refused library name");
  VYKSetComponentLibraryDirectory(nullptr);
  EXPECT_TRUE(InProcess(expected[2].path.c_str()));

  // Named again, the same file is found in the process and not opened again.
  DictionaryDirectory again;
  again.Write("x.dico", "VYKTestRuntime\n");
  VYKSetComponentLibraryDirectory(componentDir.c_str());
  std::vector<VYKComponentLibrary> second = VYKLoadComponentDictionaries(again.dir.c_str());
  VYKSetComponentLibraryDirectory(nullptr);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].loaded);
  EXPECT_EQ(second[0].message, "already in the process");
  EXPECT_EQ(second[0].path, expected[2].path);
}

TEST(ComponentLibraries, AMissingDirectoryNamesNothing) {
  EXPECT_TRUE(VYKLoadComponentDictionaries("/nonexistent-vyk-dictionary").empty());
  EXPECT_TRUE(VYKLoadComponentDictionaries("").empty());
  EXPECT_TRUE(VYKLoadComponentDictionaries(nullptr).empty());
}

TEST(ComponentLibraries, TheComponentDirectoryIsTheSettingElseThePlatformLibrarysOwn) {
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&VYKGetComponentLibraryDirectory), &info), 0);
  const std::string platformDir = std::filesystem::path(info.dli_fname).parent_path().string();
  EXPECT_EQ(std::string(VYKGetComponentLibraryDirectory()), platformDir) << "the platform's default: its own folder";
  ::setenv("VYK_COMPONENT_LIBRARY_DIR", "/opt/components", 1);
  EXPECT_STREQ(VYKGetComponentLibraryDirectory(), "/opt/components");
  VYKSetComponentLibraryDirectory("/srv/components");
  EXPECT_STREQ(VYKGetComponentLibraryDirectory(), "/srv/components") << "the call wins over the setting";
  VYKSetComponentLibraryDirectory(nullptr);
  ::unsetenv("VYK_COMPONENT_LIBRARY_DIR");
  EXPECT_EQ(std::string(VYKGetComponentLibraryDirectory()), platformDir);
}

}  // namespace
