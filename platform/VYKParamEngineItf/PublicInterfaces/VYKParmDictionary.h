#pragma once
// The parameter dictionary: its knowledge-function libraries and its relation factory.
#include "VYKTypes.h"

class VYKExport VYKParmDictionary {
 public:
  VYKParmDictionary() = delete;
  // Loads the knowledge-function library of that name: its types join the type dictionary.
  // Journaled "VYKParmDictionary::LoadLibraryW" (; name); S_OK, E_FAIL for an unknown name.
  static HRESULT LoadLibraryW(const char* libraryName);
  // Nonzero once the engine's relation feature factory is ready (the host's state).
  static int IsRelationFeatureFactoryInitialized();
};
