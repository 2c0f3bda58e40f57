// A part with a working support whose cartesian grid has the axis each test gives it, and the
// grid element objects picked on it, made with their constructors.
#pragma once

#include <string>
#include <vector>

#include "../common/hux_test_grid.h"
#include "../common/hux_test_part.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKSmartPtr.h"

namespace hux_test {

struct GridPickPart : Document {
  VYKIHUXFactory_var factory{cont};  // opens the main catalog
  VYKIHUXWorkingSupport_var workingSupport =
      VYKIHUXWorkingSupportFactory_var(cont)->CreateWorkingSupport(factory->CreateBiDim(), 1);
  VYKIHUXCartesianGrid_var grid{workingSupport->GetActiveGrid()};

  GridPickPart() { SetAxis({10.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}); }
  ~GridPickPart() { doc->Close(); }

  // The grid's origin and directions ("GridParams").
  void SetAxis(const VYKMathPoint& o, const VYKMathVector& d1, const VYKMathVector& d2) {
    SetGridAxis(grid, o, d1, d2);
  }

  // An object of `Class` picked at `at` on this grid (or on `master`), through interface `Itf`.
  template <class Class, class Itf>
  VYKSmartPtr<Itf> Pick(VYKMathPoint at, int type, VYKBaseUnknown_var master) const {
    Class* object = new Class(master, at, static_cast<VYKMfRepBRepAccessElementType>(type));
    VYKSmartPtr<Itf> answer(static_cast<VYKBaseUnknown*>(object));
    object->Release();
    return answer;
  }
  template <class Class, class Itf>
  VYKSmartPtr<Itf> Pick(VYKMathPoint at, int type) const {
    return Pick<Class, Itf>(at, type, VYKBaseUnknown_var(grid));
  }
};

// The registrations of a class, in the order made: (interface, creation function) pairs.
inline std::vector<std::string> RegisteredInterfaces(const char* className) {
  std::vector<std::string> interfaces;
  for (const VYKRegistrationRecord& r : VYKListRegistrations())
    if (r.className == className) {
      EXPECT_EQ(r.flag, 1);
      EXPECT_EQ(r.condition, nullptr);
      EXPECT_EQ(r.lateTypes, std::vector<std::string>{"VYKNull"});
      interfaces.push_back(r.interfaceName);
    }
  return interfaces;
}

}  // namespace hux_test
