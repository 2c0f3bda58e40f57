/*
 * Makes points, lines and planes from math values and remembers what it made. A creation checks
 * its input, takes a numbered tag, builds the object through vykgeo and keeps it in a list, while
 * an index by identity leads from an object to its oldest list entry. Removal and lookup go
 * through that index, so list and index have to change together. The base class supplies neutral
 * answers for factories that override nothing.
 */
#include "VYKGeoFactory.h"

#include <cstdio>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "VYKGeoObjects.h"
#include "VYKMathError.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKGeoFactory, VYKBaseUnknown)

// --- What every geometry factory answers unless it says otherwise ---------------------------

double VYKGeoFactory::GetResolution(int kind) {
  if (kind == 0) return GetResolution();
  if (kind == 1) return GetToleranceObject().GetAngularResolution();
  // VYKMathRaise does not return, so no value is needed after it for kinds other than 0 and 1.
  VYKMathRaise("UnknownResolution", "no resolution of kind " + std::to_string(kind) + " (0 length, 1 angle)", __FILE__,
               __LINE__);
}
const VYKTolerance& VYKGeoFactory::GetToleranceObject() { return VYKGetDefaultTolerance(); }
// A factory that does not override a creation hands back null instead of raising, so callers of an
// arbitrary factory have to test the result.
VYKPoint_var VYKGeoFactory::CreatePoint(const VYKMathPoint&) { return nullptr; }
VYKLine_var VYKGeoFactory::CreateLinePtPt(const VYKMathPoint&, const VYKMathPoint&) { return nullptr; }
VYKLine_var VYKGeoFactory::CreateLinePtDir(const VYKMathPoint&, const VYKMathVector&) { return nullptr; }
VYKPlane_var VYKGeoFactory::CreatePlane(const VYKMathPlane&) { return nullptr; }
HRESULT VYKGeoFactory::RemoveObject(VYKBaseUnknown*, int) { return E_FAIL; }
int VYKGeoFactory::HasObject(VYKBaseUnknown*) { return 0; }
int VYKGeoFactory::GetObjectCount() { return 0; }

namespace {

constexpr const char* kTarget = "VYKGeoFactory";

// Works for points and vectors alike; `what` opens the error text, followed by the coordinates.
template <class Coordinates>
void RequireFinite(const Coordinates& c, const char* what) {
  if (!c.IsFinite())
    VYKMathRaise("NotFinite", std::string(what) + " " + vykgeo::Text(c) + " is not finite", __FILE__, __LINE__);
}

class GeoFactory : public VYKGeoFactory {
  VYKDeclareClass;

 public:
  explicit GeoFactory(double resolution) : _tolerance(resolution) {}

  double GetResolution() override { return _tolerance.GetResolution(); }
  const VYKTolerance& GetToleranceObject() override { return _tolerance; }

  VYKPoint_var CreatePoint(const VYKMathPoint& point) override {
    VYK_OBSERVE("VYKGeoFactory::CreatePoint", kTarget, vykgeo::Text(point));
    VYKMathRequireInReach(point, "the point", __FILE__, __LINE__);
    VYKPoint_var made = vykgeo::NewPoint(point, Take("Point"));
    Keep(made);
    return made;
  }

  VYKLine_var CreateLinePtPt(const VYKMathPoint& first, const VYKMathPoint& second) override {
    VYK_OBSERVE("VYKGeoFactory::CreateLinePtPt", kTarget, vykgeo::Text(first), vykgeo::Text(second));
    VYKMathRequireInReach(first, "the first point", __FILE__, __LINE__);
    VYKMathRequireInReach(second, "the second point", __FILE__, __LINE__);
    // The test below is written as "not greater", so a length equal to the resolution is refused,
    // and so is a NaN.
    const double length = first.DistanceTo(second);
    // A line needs two distinct points: closer than the resolution they are one.
    if (!(length > GetResolution()))
      VYKMathRaise("CoincidentPoints",
                   "a line through " + vykgeo::Text(first) + " and " + vykgeo::Text(second) +
                       ": the points coincide within the resolution",
                   __FILE__, __LINE__);
    // From (0, 0, 0) to (3, 4, 0) the length is 5, the direction (0.6, 0.8, 0) and the limits [0,
    // 5], so parameter 0 gives the first point and 5 the second.
    VYKMathVector direction = (second - first) * (1.0 / length);
    VYKLine_var made = vykgeo::NewLine(first, direction, VYKCrvLimits(0.0, length), Take("Line"));
    Keep(made);
    return made;
  }

  VYKLine_var CreateLinePtDir(const VYKMathPoint& origin, const VYKMathVector& direction) override {
    VYK_OBSERVE("VYKGeoFactory::CreateLinePtDir", kTarget, vykgeo::Text(origin), vykgeo::Text(direction));
    VYKMathRequireInReach(origin, "the origin", __FILE__, __LINE__);
    RequireFinite(direction, "the direction");
    // Normalize works in place and the argument is const, hence the copy.
    VYKMathVector unit = direction;
    if (FAILED(unit.Normalize()))
      VYKMathRaise("ZeroDirection", "a line through " + vykgeo::Text(origin) + " along a zero direction", __FILE__,
                   __LINE__);
    // No second point fixes a length here, so the limits are one unit: direction (0, 0, 2) becomes
    // (0, 0, 1) and the line runs from its origin to one unit above it.
    VYKLine_var made = vykgeo::NewLine(origin, unit, VYKCrvLimits(0.0, 1.0), Take("Line"));
    Keep(made);
    return made;
  }

  VYKPlane_var CreatePlane(const VYKMathPlane& plane) override {
    VYK_OBSERVE("VYKGeoFactory::CreatePlane", kTarget, vykgeo::Text(plane.GetOrigin()),
                vykgeo::Text(plane.GetFirstDirection()), vykgeo::Text(plane.GetSecondDirection()));
    // The frame of a math plane is orthonormal by construction; only its origin can be bad.
    VYKMathRequireInReach(plane.GetOrigin(), "the plane's origin", __FILE__, __LINE__);
    // The arguments are both lows, then both highs: a square centred on the plane's origin.
    VYKSurLimits limits(-PlaneHalfSize, -PlaneHalfSize, PlaneHalfSize, PlaneHalfSize);
    VYKPlane_var made = vykgeo::NewPlane(plane, limits, Take("Plane"));
    Keep(made);
    return made;
  }

  HRESULT RemoveObject(VYKBaseUnknown* object, int mode) override {
    // Looked up before the observation so that the entry's tag can be reported; `mode` is reported
    // too but has no effect on the removal.
    auto it = Find(object);
    VYK_OBSERVE("VYKGeoFactory::RemoveObject", kTarget, it == _objects.end() ? std::string("?") : it->first,
                std::to_string(mode));
    if (it == _objects.end()) return E_FAIL;
    VYKBaseUnknown_var gone = std::move(it->second);  // released once the list no longer holds it
    auto where = _where.find(gone->GetImpl());
    // An object can hold several entries, and its index record goes only with the last one.
    if (--where->second.count == 0) {
      _where.erase(where);
    } else {  // the object was kept again later: its next entry answers for it now
      // The removed entry was the oldest, so the others lie after it, and a count above zero means
      // the loop finds one. With an object in entries 1 and 3, removing it drops entry 1, points
      // the index at entry 3 and leaves HasObject answering 1.
      auto next = std::next(it);
      while (!next->second || next->second->GetImpl() != gone->GetImpl()) ++next;
      where->second.first = next;
    }
    // Erasing from a std::list leaves iterators to other entries valid, which the index relies on.
    _objects.erase(it);
    return S_OK;
  }

  int HasObject(VYKBaseUnknown* object) override { return Find(object) != _objects.end() ? 1 : 0; }
  int GetObjectCount() override { return static_cast<int>(_objects.size()); }

  // Does not look for an earlier entry: adding the same object twice gives two entries with two
  // tags.
  std::string Add(VYKBaseUnknown* object, const char* kind) {
    std::string tag = Take(kind);
    Keep(tag, VYKBaseUnknown_var(object));
    return tag;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKGeoFactory>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  using Entry = std::pair<std::string, VYKBaseUnknown_var>;
  using Objects = std::list<Entry>;

  // A new tag of that kind ("Line.2"). Taken only once the input has passed its checks, so that
  // a refused creation leaves no gap in the numbers.
  std::string Take(const char* kind) {
    // The transparent comparator of the map lets a string_view be looked up without building a
    // std::string.
    auto counter = _counters.find(std::string_view(kind));
    if (counter == _counters.end()) counter = _counters.emplace(kind, 0).first;
    char number[16];
    // The counter is raised before printing, so the first line is "Line.1". Removal does not lower
    // it, so a tag is not handed out twice. The buffer holds the dot, ten digits and the
    // terminator.
    const int length = std::snprintf(number, sizeof number, ".%d", ++counter->second);
    std::string tag;
    tag.reserve(counter->first.size() + static_cast<std::size_t>(length));
    tag.append(counter->first).append(number, static_cast<std::size_t>(length));
    return tag;
  }
  void Keep(const VYKBaseUnknown_var& made) { Keep(vykgeo::TagOf(made), made); }
  void Keep(std::string tag, const VYKBaseUnknown_var& made) {
    _objects.emplace_back(std::move(tag), made);
    // The first entry of an object answers for it, as a search from the oldest would find it.
    if (!made) return;
    // try_emplace leaves an existing record alone, so `first` stays on the oldest entry; a new
    // record starts at 0 because the increment below serves both cases.
    auto [where, added] = _where.try_emplace(made->GetImpl(), Where{std::prev(_objects.end()), 0});
    ++where->second.count;
  }
  // By the object's identity, whichever entry of the list holds it.
  Objects::iterator Find(VYKBaseUnknown* object) {
    // Null finds nothing, which makes HasObject answer 0 and RemoveObject answer E_FAIL for it.
    if (!object) return _objects.end();
    auto it = _where.find(object->GetImpl());
    return it == _where.end() ? _objects.end() : it->second.first;
  }

  VYKTolerance _tolerance;
  Objects _objects;  // in creation order
  struct Where {
    Objects::iterator first;  // its oldest entry
    int count;                // entries that hold it
  };
  // The keys are raw pointers, so a record must not outlive its object's last entry: a later
  // object at the same address would be taken for the old one.
  std::unordered_map<VYKBaseUnknown*, Where> _where;  // by identity
  std::map<std::string, int, std::less<>> _counters;
};
VYKImplementClass(GeoFactory, 1, VYKBaseUnknown, "VYKNull", "VYKGeometryItf")

}  // namespace

VYKGeoFactory* VYKNewGeoFactory(double resolution) { return new GeoFactory(resolution); }

namespace vykgeo {
// Gives an empty tag and adds nothing when the object or the factory is null, or when the
// factory's implementation is not a GeoFactory.
std::string AddToFactory(VYKGeoFactory* factory, VYKBaseUnknown* object, const char* kind) {
  auto* standIn = factory ? dynamic_cast<GeoFactory*>(factory->GetImpl()) : nullptr;
  if (!standIn || !object) return "";
  return standIn->Add(object, kind);
}
}  // namespace vykgeo
