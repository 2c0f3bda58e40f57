#pragma once
// Component libraries: the libraries whose static registrations fill the class dictionary.
//
// A host reaches a component library through interfaces only, so it may name none of its
// symbols, and a link with --as-needed then drops the library silently. The platform therefore
// loads the component libraries itself: on the class dictionary's first query (a look-up or a
// listing) it reads the dictionary files of its install tree, share/VYKPlatform/dictionary/*.dico
// next to the platform library's lib/, in name order, and loads every library they name. A
// library already in the process, linked or loaded before, is not loaded again.
//
// A dictionary file names one library a line, as the platform names it ("HUXModel" for
// libHUXModel.so); '#' starts a comment, blank lines are skipped. Libraries are opened from the
// component library directory only: the setting VYK_COMPONENT_LIBRARY_DIR, else the directory
// of the platform library itself, where the install tree keeps the component libraries. A name
// with a path separator or a ".." is refused. Libraries are never unloaded.
#include <string>
#include <vector>

#include "VYKTypes.h"

struct VYKComponentLibrary {
  std::string name;        // as the dictionary file names it
  std::string dictionary;  // the file that names it
  std::string path;        // the file opened; empty when refused or already in the process
  bool loaded = false;     // in the process now
  std::string message;     // how it got there, or why it is not there
};

// Loads the libraries of the install tree's dictionary files, once per process; later calls do
// nothing. The class dictionary calls it on its first query.
VYKExport void VYKLoadComponentLibraries();
// Reads every dictionary file of `directory` and loads the libraries they name; one outcome a
// name, in file and line order. A directory that does not exist names nothing.
VYKExport std::vector<VYKComponentLibrary> VYKLoadComponentDictionaries(const char* directory);
// Every outcome so far, in the order the names were read.
VYKExport std::vector<VYKComponentLibrary> VYKListComponentLibraries();
// The directory of the install tree's dictionary files.
VYKExport std::string VYKGetComponentDictionaryDirectory();
// The directory component libraries are opened from; `dir` null restores the default.
VYKExport void VYKSetComponentLibraryDirectory(const char* dir);
VYKExport const char* VYKGetComponentLibraryDirectory();
