#pragma once
// What a pick in the viewer hit: the path of the picked object and the point where the pick ray
// met it. The stand-in's paths are made by their users with the intersection they carry.
#include "VYKMathPointf.h"
#include "VYKTypes.h"

class VYKExport VYKPickPath {
 public:
  VYKPickPath() = default;
  explicit VYKPickPath(const VYKMathPointf& intersection) : _intersection(intersection) {}
  // Journaled ("VYKPickPath::GetIntersection").
  const VYKMathPointf& GetIntersection() const;

 private:
  VYKMathPointf _intersection;
};
