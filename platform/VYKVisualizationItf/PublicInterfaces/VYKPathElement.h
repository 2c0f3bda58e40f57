#pragma once
// A path of objects from a root down to a picked object, as the viewer names what was picked.
// Reference counted: whoever is handed a new path releases it. It holds its objects.
#include <vector>

#include "VYKSmartPtr.h"

class VYKExport VYKPathElement : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  // The path with `root` as its first object, or an empty path for none.
  explicit VYKPathElement(VYKBaseUnknown* root = nullptr);
  // Appends `child` (nothing for null); `reference` is the real viewer's and is not kept.
  void AddChildElement(VYKBaseUnknown* child, VYKBaseUnknown* reference = nullptr);
  int GetSize() const { return static_cast<int>(_objects.size()); }
  // The object at 0-based `index`, no new reference; null outside the path.
  VYKBaseUnknown* operator[](int index) const;

 private:
  std::vector<VYKBaseUnknown_var> _objects;
};
