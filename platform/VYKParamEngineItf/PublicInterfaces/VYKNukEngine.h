#pragma once
// The knowledge engine's own services: its relations, and its parameter behaviour of
// features.
#include "VYKINukRelation.h"
#include "VYKTypes.h"

class VYKExport VYKNukEngine {
 public:
  VYKNukEngine() = delete;

  // A new relation named `name` (a new reference). A naming relation (`naming` not 0) also
  // answers VYKINukNaming.
  static VYKINukRelation* NewRelation(const char* name, int naming);

  // From now on, features of `lateType` and of its sub-types answer VYKINukParm with the
  // engine's own parameter behaviour: a parameter with no value of its own, which a relation
  // can drive. Each feature gets its own parameter, kept while the feature lives. A nearer
  // registration of VYKINukParm on a sub-type still wins. Declared for good; a second
  // declaration of the same type does nothing.
  static void DeclareParameterType(const char* lateType);
};
