// The stand-in's points, lines and planes. Each class's metaclass has its interface's as base,
// so that a geometric object is a kind of VYKPoint, VYKLine or VYKPlane by its metaclass too.
#include "VYKGeoObjects.h"

#include <cstdio>
#include <initializer_list>
#include <type_traits>

#include "VYKMetaClass.h"

namespace vykgeo {

namespace {

// The type codes of VYKGeometry::IsATypeOf that a kind of object answers, 1 (any geometry)
// included.
bool OfType(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// Carries the tag beside the interface, as a base of its own, so that TagOf can reach it without
// knowing whether the object is a point, a line or a plane.
class Tagged {
 public:
  explicit Tagged(std::string tag) : _tag(std::move(tag)) {}
  virtual ~Tagged() = default;
  const std::string& Tag() const { return _tag; }

 private:
  std::string _tag;
};

// What the stand-in's objects answer to the geometric-object operations they have no data for:
// the default tolerance, or else nothing, zero, null or an empty box; nothing is raised.
template <class Result, class... Arguments>
Result DefaultAnswer(const Arguments&...) {
  // The tolerance is returned by reference, so it needs an object that outlives the call; a fresh
  // Result{} would not. For void neither branch is compiled in and the function simply ends.
  if constexpr (std::is_same_v<Result, const VYKTolerance&>)
    return VYKGetDefaultTolerance();
  else if constexpr (!std::is_void_v<Result>)
    return Result{};
}

// Overrides each operation listed in VYKGeometry.def with its default answer, so a concrete class
// writes only the operations it has data for. An operation added to the .def file gets a default
// here without further work.
template <class Itf>
class GeoDefaults : public Itf {
 public:
// Parameters and Arguments bring their own parentheses from the .def file, which is why none are
// written around them in the expansion.
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  Result Name Parameters Qualifier override { return DefaultAnswer<Result> Arguments; }
#include "VYKGeometry.def"
#undef VYK_OPERATION
};

// Stacks the curve operations on the geometry defaults; GeoLine then overrides those that its
// origin, direction and limits can answer.
template <class Itf>
class GeoCurveDefaults : public GeoDefaults<Itf> {
 public:
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  Result Name Parameters Qualifier override { return DefaultAnswer<Result> Arguments; }
#include "VYKCurve.def"
#undef VYK_OPERATION
};

// The same layering for surfaces, with GeoPlane on top.
template <class Itf>
class GeoSurfaceDefaults : public GeoDefaults<Itf> {
 public:
#define VYK_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  Result Name Parameters Qualifier override { return DefaultAnswer<Result> Arguments; }
#include "VYKSurface.def"
#undef VYK_OPERATION
};

// Keeps a copy of the math point; the coordinate getters all read that one member, so they cannot
// disagree.
class GeoPoint : public GeoDefaults<VYKPoint>, public Tagged {
  VYKDeclareClass;

 public:
  GeoPoint(const VYKMathPoint& point, const std::string& tag) : Tagged(tag), _point(point) {}
  int IsATypeOf(int code) const override { return OfType(code, {1, 0x4000002}); }
  void GetCoord(double& x, double& y, double& z) const override { _point.GetCoord(x, y, z); }
  double GetX() const override { return _point.GetX(); }
  double GetY() const override { return _point.GetY(); }
  double GetZ() const override { return _point.GetZ(); }
  void GetMathPoint(VYKMathPoint& point) const override { point = _point; }
  VYKMathPoint GetMathPoint() const override { return _point; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The inner parentheses are needed because SUCCEEDED is a macro: without them the comma
    // between the template arguments would split its argument in two. Interfaces not listed here
    // are left to VYKBaseUnknown.
    if (SUCCEEDED((VYKAnswer<VYKPoint, VYKGeometry>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKMathPoint _point;
};
VYKImplementClass(GeoPoint, 1, VYKPoint, "VYKNull", "VYKGeometryItf")

class GeoLine : public GeoCurveDefaults<VYKLine>, public Tagged {
  VYKDeclareClass;

 public:
  GeoLine(const VYKMathPoint& origin, const VYKMathVector& direction, const VYKCrvLimits& limits,
          const std::string& tag)
      : Tagged(tag), _origin(origin), _direction(direction), _limits(limits) {}
  // A line answers 1 for these three codes and 0 for others, such as the point's 0x4000002.
  int IsATypeOf(int code) const override { return OfType(code, {1, 0x3000002, 0x3500003}); }
  void GetLimits(VYKCrvLimits& limits) const override { limits = _limits; }
  VYKCrvLimits GetLimits() override { return _limits; }
  // With origin (1, 0, 0) and direction (0, 0, 1), t = 2 gives (1, 0, 2). The limits are not
  // consulted, so a parameter outside them is evaluated as well.
  VYKMathPoint EvalPoint(const VYKCrvParam& t) const override { return _origin + _direction * t.GetValue(); }
  void GetOrigin(VYKMathPoint& origin) const override { origin = _origin; }
  VYKMathPoint GetOrigin() override { return _origin; }
  void GetDirection(VYKMathDirection& direction) const override { direction = _direction; }
  VYKMathDirection GetDirection() override { return _direction; }
  // The stand-in's line takes what it is given as it comes.
  void Set(const VYKMathPoint& origin, const VYKMathDirection& direction) override {
    _origin = origin;
    _direction = direction;
  }
  void Set(const VYKMathPoint& origin, const VYKMathPoint& through) override {
    _origin = origin;
    _direction = through - origin;
  }
  // Moves the line without touching its direction or limits, so the same parameters give points
  // shifted by the same vector.
  void SetOrigin(const VYKMathPoint& origin) override { _origin = origin; }
  void SetDirection(const VYKMathDirection& direction) override { _direction = direction; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKLine, VYKCurve, VYKGeometry>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKMathPoint _origin;
  VYKMathVector _direction;
  VYKCrvLimits _limits;
};
VYKImplementClass(GeoLine, 1, VYKLine, "VYKNull", "VYKGeometryItf")

class GeoPlane : public GeoSurfaceDefaults<VYKPlane>, public Tagged {
  VYKDeclareClass;

 public:
  GeoPlane(const VYKMathPlane& plane, const VYKSurLimits& limits, const std::string& tag)
      : Tagged(tag), _plane(plane), _limits(limits) {}
  int IsATypeOf(int code) const override { return OfType(code, {1, 0x6000002, 0x6090004}); }
  void GetLimits(VYKSurLimits& limits) const override { limits = _limits; }
  VYKSurLimits GetLimits() override { return _limits; }
  // The parameters are lengths along the two directions, since the math plane keeps them
  // orthonormal; as for a line, the limits do not restrict them.
  VYKMathPoint EvalPoint(const VYKSurParam& at) const override { return _plane.EvalPoint(at.GetU(), at.GetV()); }
  // Goes through the overload above so that both forms give the same point.
  void EvalPoint(const VYKSurParam& at, VYKMathPoint& point) const override { point = EvalPoint(at); }
  VYKMathPlane GetAxis() override { return _plane; }
  void GetAxis(VYKMathPoint& origin, VYKMathDirection& first, VYKMathDirection& second) const override {
    origin = _plane.GetOrigin();
    _plane.GetDirections(first, second);
  }
  void GetAxis(VYKMathPlane& plane) const override { plane = _plane; }
  // The normal is computed from the frame at each call rather than stored, so it follows SetAxis:
  // directions (1, 0, 0) and (0, 1, 0) give (0, 0, 1).
  void GetNormal(VYKMathPoint& origin, VYKMathVector& normal) const override {
    origin = _plane.GetOrigin();
    normal = _plane.GetNormal();
  }
  // The limits stay as they are; being measured from the origin along the two directions, they
  // move with the new frame.
  void SetAxis(const VYKMathPlane& plane) override { _plane = plane; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKPlane, VYKSurface, VYKGeometry>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKMathPlane _plane;
  VYKSurLimits _limits;
};
VYKImplementClass(GeoPlane, 1, VYKPlane, "VYKNull", "VYKGeometryItf")

}  // namespace

// The concrete classes are local to this source, so these three functions are how other code gets
// such objects, seen through their interfaces.
VYKPoint_var NewPoint(const VYKMathPoint& point, const std::string& tag) {
  return VYKPoint_var::Adopt(new GeoPoint(point, tag));
}
VYKLine_var NewLine(const VYKMathPoint& origin, const VYKMathVector& direction, const VYKCrvLimits& limits,
                    const std::string& tag) {
  return VYKLine_var::Adopt(new GeoLine(origin, direction, limits, tag));
}
VYKPlane_var NewPlane(const VYKMathPlane& plane, const VYKSurLimits& limits, const std::string& tag) {
  return VYKPlane_var::Adopt(new GeoPlane(plane, limits, tag));
}

// Casts from the implementation across to Tagged, so a handle on any interface of the object gives
// the same tag. Null, or an object without a tag, gives "?" and no error, which lets message code
// call it freely.
std::string TagOf(VYKBaseUnknown* object) {
  if (!object) return "?";
  auto* tagged = dynamic_cast<Tagged*>(object->GetImpl());
  return tagged ? tagged->Tag() : std::string("?");
}

std::string Text(double value) {
  char buffer[32];
  // %g keeps six significant digits, so 1000000.5 prints as 1e+06 and two close but distinct
  // values can read the same. The text suits messages, not comparison or storage.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}
std::string Text(const VYKMathPoint& p) {
  return "(" + Text(p.GetX()) + ", " + Text(p.GetY()) + ", " + Text(p.GetZ()) + ")";
}
std::string Text(const VYKMathVector& v) {
  return "(" + Text(v.GetX()) + ", " + Text(v.GetY()) + ", " + Text(v.GetZ()) + ")";
}

}  // namespace vykgeo
