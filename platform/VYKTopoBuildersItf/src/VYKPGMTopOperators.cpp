// The vertex, wire and skin operators. Run checks everything it builds from first and raises
// before it makes anything, so that a refused run leaves neither a body nor a factory entry.
// The cells get geometry of their own (copies limited to the cell), so a body stays whole when
// the geometry it was built from is removed from the factory.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "VYKGeoObjects.h"
#include "VYKMathError.h"
#include "VYKMetaClass.h"
#include "VYKPGMCreateTopSkin.h"
#include "VYKPGMCreateTopVertex.h"
#include "VYKPGMCreateTopWire.h"
#include "VYKPlatformHooks.h"
#include "VYKTopBodies.h"

namespace {

constexpr const char* kTarget = "VYKGeoFactory";

// Tells only whether the record has a configuration, not which one.
std::string ConfigurationText(const VYKTopData& data) {
  return data.GetSoftwareConfiguration() ? "configuration" : "no configuration";
}

// The geometry must be the factory's own, and still in it.
void RequireInFactory(VYKGeoFactory* factory, VYKBaseUnknown* geometry, const char* what) {
  // Called from within Run, so geometry taken out of the factory after the operator was made is
  // refused as well.
  if (!factory->HasObject(geometry))
    VYKMathRaise("ForeignGeometry",
                 std::string(what) + " " + vykgeo::TagOf(geometry) + " is not in the geometry factory", __FILE__,
                 __LINE__);
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Holds what every operator holds: the factory (counted) and a copy of the record.
class OperatorBase {
 protected:
  // Runs before the derived constructor's body, so a null factory or record is reported ahead of a
  // null point, curve array or surface.
  OperatorBase(VYKGeoFactory* factory, VYKTopData* data, const char* what) {
    if (!factory) VYKMathRaiseNull(std::string("the geometry factory of a ") + what, __FILE__, __LINE__);
    if (!data) VYKMathRaiseNull(std::string("the topological data of a ") + what, __FILE__, __LINE__);
    _factory = factory;
    // A copy, so changes the caller makes to its record afterwards do not reach the operator.
    _data = *data;
  }
  // S_FALSE when the body is already there; otherwise builds it with `build`, lists it in the
  // factory and returns S_OK.
  template <class Build>
  HRESULT RunOnce(Build&& build) {
    // The body doubles as the mark of a finished run. It is set last, so when `build` or the
    // factory entry raises, the operator still counts as not run and Run can be called again.
    if (_body) return S_FALSE;
    VYKBody_var body = build();
    // Must come before the move below, which takes the body out of the local handle.
    vykgeo::AddToFactory(_factory, body, "Body");
    _body = std::move(body);
    return S_OK;
  }
  VYKGeoFactory_var _factory;
  VYKTopData _data;
  VYKBody_var _body;
};

class TopVertexOperator : public VYKIPGMTopVertex, OperatorBase {
  VYKDeclareClass;

 public:
  TopVertexOperator(VYKGeoFactory* factory, VYKTopData* data, VYKPoint* point)
      : OperatorBase(factory, data, "vertex operator") {
    if (!point) VYKMathRaiseNull("the point of a vertex operator", __FILE__, __LINE__);
    _point = point;
  }

  HRESULT Run() override {
    // Observed ahead of RunOnce, so that a second run, which only returns S_FALSE, and a run that
    // is then refused are observed too.
    VYK_OBSERVE("VYKIPGMTopVertex::Run", kTarget, ConfigurationText(_data), vykgeo::TagOf(_point));
    return RunOnce([this] {
      RequireInFactory(_factory, _point, "the point");
      // The position is read at the run, not when the operator is made, and the vertex gets a new
      // point there instead of the caller's.
      const VYKMathPoint at = _point->GetMathPoint();
      if (!at.IsFinite()) VYKMathRaise("NotFinite", "a vertex at " + vykgeo::Text(at), __FILE__, __LINE__);
      VYKVertex_var vertex = vyktop::NewVertex(vykgeo::NewPoint(at, ""));
      return vyktop::NewBody(0, {vertex}, {}, {});
    });
  }
  VYKBody_var GetResult() override { return _body; }

 protected:
  // The operator's own interface is tried first, and whatever it does not answer is left to the
  // base class.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIPGMTopVertex>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKPoint_var _point;
};
VYKImplementClass(TopVertexOperator, 1, VYKBaseUnknown, "VYKNull", "VYKTopoBuildersItf")

class TopWireOperator : public VYKIPGMTopWire, OperatorBase {
  VYKDeclareClass;

 public:
  TopWireOperator(VYKGeoFactory* factory, VYKTopData* data, int count, VYKCurve* const* curves,
                  const VYKCrvLimits* limits, const short* orientations)
      : OperatorBase(factory, data, "wire operator") {
    // Tested before the arrays, so a count of 0 with null arrays raises "NoCurve" and not the
    // null-pointer error.
    if (count < 1) VYKMathRaise("NoCurve", "a wire needs at least one curve", __FILE__, __LINE__);
    if (!curves) VYKMathRaiseNull("the curves of a wire operator", __FILE__, __LINE__);
    if (!limits) VYKMathRaiseNull("the limits of a wire operator", __FILE__, __LINE__);
    if (!orientations) VYKMathRaiseNull("the orientations of a wire operator", __FILE__, __LINE__);
    for (int i = 0; i < count; ++i) {
      if (!curves[i]) VYKMathRaiseNull("curve " + std::to_string(i + 1) + " of a wire operator", __FILE__, __LINE__);
      // The handle keeps the curve alive and the rest is copied, so the caller's arrays may go
      // once the constructor returns. Orientations and limits are not judged until Run.
      _pieces.push_back({curves[i], limits[i], orientations[i]});
    }
  }

  HRESULT Run() override {
    VYK_OBSERVE("VYKIPGMTopWire::Run", kTarget, ConfigurationText(_data), Describe());
    return RunOnce([this] { return Build(); });
  }
  VYKBody_var GetResult() override { return _body; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIPGMTopWire>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  struct Piece {
    VYKCurve_var curve;
    VYKCrvLimits limits;
    short orientation;
  };
  // What the first pass of Build finds out about a curve and the second pass builds from. `start`
  // and `end` follow the direction of the wire, which for orientation -1 is against the curve.
  struct Checked {
    VYKMathPoint origin, start, end;
    VYKMathVector direction;
  };

  std::string Describe() const {
    std::string text;
    for (const Piece& p : _pieces) {
      if (!text.empty()) text += "; ";
      text += vykgeo::TagOf(p.curve) + " [" + vykgeo::Text(p.limits.GetLow()) + ", " +
              vykgeo::Text(p.limits.GetHigh()) + "] " + std::to_string(p.orientation);
    }
    return text;
  }

  // Works in two passes: the first checks every curve and evaluates its ends, the second makes the
  // vertices and edges. A bad last curve is therefore found before the first cell exists.
  VYKBody_var Build() {
    const double resolution = _factory->GetResolution();
    std::vector<Checked> checked;
    for (size_t i = 0; i < _pieces.size(); ++i) {
      const Piece& p = _pieces[i];
      const std::string which = "curve " + std::to_string(i + 1);
      RequireInFactory(_factory, p.curve, which.c_str());
      // The handle stays empty when the curve does not answer as a line.
      VYKLine_var line(p.curve.Get());
      if (!line)
        VYKMathRaise("UnsupportedCurve", which + " is not a line: the wire is built on lines only", __FILE__, __LINE__);
      if (p.orientation != 1 && p.orientation != -1)
        VYKMathRaise("BadOrientation", which + " has orientation " + std::to_string(p.orientation) + " (1 or -1)",
                     __FILE__, __LINE__);
      // Reversed limits are refused along with short ones: [5, 2] gives a length of -3, which is
      // not above the resolution. Direction is told by the orientation, not by the order of the
      // limits.
      const double low = p.limits.GetLow(), high = p.limits.GetHigh();
      // An edge must have a length: limits that enclose less than the resolution make none.
      if (!Finite(low, high) || !(high - low > resolution))
        VYKMathRaise("DegenerateLimits",
                     which + " limits [" + vykgeo::Text(low) + ", " + vykgeo::Text(high) + "] enclose no edge",
                     __FILE__, __LINE__);
      Checked c;
      line->GetOrigin(c.origin);
      line->GetDirection(c.direction);
      // With limits [0, 10], orientation 1 starts at parameter 0 and ends at 10; orientation -1
      // starts at 10 and ends at 0.
      c.start = line->EvalPoint(p.orientation == 1 ? low : high);
      c.end = line->EvalPoint(p.orientation == 1 ? high : low);
      // Written as a negated test so that a distance that is not a number counts as disconnected.
      // The first curve has no predecessor to meet.
      if (!checked.empty() && !(checked.back().end.DistanceTo(c.start) <= resolution))
        VYKMathRaise("DisconnectedCurves", which + " does not start where the curve before it ends", __FILE__,
                     __LINE__);
      checked.push_back(c);
    }

    // Consecutive edges share their vertex; a wire that ends where it starts is closed.
    std::vector<VYKVertex_var> vertices{vyktop::NewVertex(vykgeo::NewPoint(checked.front().start, ""))};
    // A single line cannot close on itself. Three lines round a triangle give 3 vertices for 3
    // edges, while an open wire of 3 edges has 4.
    const bool closed = checked.size() > 1 && checked.back().end.DistanceTo(checked.front().start) <= resolution;
    std::vector<VYKEdge_var> edges;
    for (size_t i = 0; i < checked.size(); ++i) {
      const Checked& c = checked[i];
      // The edge takes over the vertex that ended the one before. Where the curves meet with a gap
      // within the resolution, that vertex lies at the end of the earlier curve.
      VYKVertex_var start = vertices.back();
      VYKVertex_var end =
          closed && i + 1 == checked.size() ? vertices.front() : vyktop::NewVertex(vykgeo::NewPoint(c.end, ""));
      // The closing edge ends at the first vertex, which is in the list already and must not be
      // entered twice.
      if (!(closed && i + 1 == checked.size())) vertices.push_back(end);
      // The new line has the same origin and direction as the caller's, so the piece's limits mark
      // the same points on it.
      VYKLine_var own = vykgeo::NewLine(c.origin, c.direction, _pieces[i].limits, "");
      edges.push_back(vyktop::NewEdge(own.Get(), _pieces[i].limits, _pieces[i].orientation, start, end));
    }
    return vyktop::NewBody(1, vertices, edges, {});
  }

  std::vector<Piece> _pieces;
};
VYKImplementClass(TopWireOperator, 1, VYKBaseUnknown, "VYKNull", "VYKTopoBuildersItf")

class TopSkinOperator : public VYKIPGMTopSkin, OperatorBase {
  VYKDeclareClass;

 public:
  TopSkinOperator(VYKGeoFactory* factory, VYKTopData* data, VYKSurface* surface, const VYKSurLimits* limits)
      : OperatorBase(factory, data, "skin operator") {
    if (!surface) VYKMathRaiseNull("the surface of a skin operator", __FILE__, __LINE__);
    if (!limits) VYKMathRaiseNull("the limits of a skin operator", __FILE__, __LINE__);
    // The surface is held by a handle and the limits are copied, so the caller's limits need not
    // outlive the constructor.
    _surface = surface;
    _limits = *limits;
  }

  HRESULT Run() override {
    // Read before the observation, which reports them; the build below uses the same values by
    // reference, which works because RunOnce calls it before Run returns.
    double lowU = 0, lowV = 0, highU = 0, highV = 0;
    _limits.GetLow(lowU, lowV);
    _limits.GetHigh(highU, highV);
    VYK_OBSERVE("VYKIPGMTopSkin::Run", kTarget, ConfigurationText(_data), vykgeo::TagOf(_surface),
                "[" + vykgeo::Text(lowU) + ", " + vykgeo::Text(highU) + "] x [" + vykgeo::Text(lowV) + ", " +
                    vykgeo::Text(highV) + "]");
    return RunOnce([&] {
      const double resolution = _factory->GetResolution();
      RequireInFactory(_factory, _surface, "the surface");
      VYKPlane_var plane(_surface.Get());
      if (!plane) VYKMathRaise("UnsupportedSurface", "the skin is built on planes only", __FILE__, __LINE__);
      // Both directions must exceed the resolution: U [0, 10] with V [3, 3] encloses no face.
      if (!Finite(lowU, highU) || !Finite(lowV, highV) || !(highU - lowU > resolution) || !(highV - lowV > resolution))
        VYKMathRaise("DegenerateLimits", "the skin's limits enclose no face", __FILE__, __LINE__);
      VYKMathPlane axis;
      plane->GetAxis(axis);

      // The boundary runs round the limits: (lowU, lowV), (highU, lowV), (highU, highV), (lowU, highV).
      const VYKMathPoint corners[4] = {axis.EvalPoint(lowU, lowV), axis.EvalPoint(highU, lowV),
                                       axis.EvalPoint(highU, highV), axis.EvalPoint(lowU, highV)};
      std::vector<VYKVertex_var> vertices;
      // Vertex i stands on corner i; the edges below rely on the two lists having the same order.
      for (const VYKMathPoint& c : corners) vertices.push_back(vyktop::NewVertex(vykgeo::NewPoint(c, "")));
      std::vector<VYKEdge_var> edges;
      for (int i = 0; i < 4; ++i) {
        const VYKMathPoint& from = corners[i];
        // The remainder closes the loop: side 3 runs from corner 3 back to corner 0.
        const VYKMathPoint& to = corners[(i + 1) % 4];
        // Measured between the evaluated points, since limits that passed the test above can still
        // collapse: near 1e20, a coordinate one unit further on is the same double.
        const double length = from.DistanceTo(to);
        // Far from the model's origin the limits may fall below the coordinates' precision.
        if (!(length > resolution))
          VYKMathRaise(
              "DegenerateLimits",
              "the skin's corners coincide: its limits are below the precision at " + vykgeo::Text(axis.GetOrigin()),
              __FILE__, __LINE__);
        // Dividing by the length gives a direction of length 1, so the line's parameter is the
        // distance from the corner. A side from (0, 0) to (4, 0) gets direction (1, 0) and limits
        // 0 to 4. The length test above also keeps this from dividing by zero.
        VYKLine_var side = vykgeo::NewLine(from, (to - from) * (1.0 / length), VYKCrvLimits(0.0, length), "");
        edges.push_back(vyktop::NewEdge(side.Get(), VYKCrvLimits(0.0, length), 1, vertices[i], vertices[(i + 1) % 4]));
      }
      // Made on the same axis as the caller's plane, so the limits enclose the same region on it.
      VYKPlane_var own = vykgeo::NewPlane(axis, _limits, "");
      VYKFace_var face = vyktop::NewFace(own.Get(), _limits, edges);
      return vyktop::NewBody(2, vertices, edges, {face});
    });
  }
  VYKBody_var GetResult() override { return _body; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIPGMTopSkin>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKSurface_var _surface;
  VYKSurLimits _limits;
};
VYKImplementClass(TopSkinOperator, 1, VYKBaseUnknown, "VYKNull", "VYKTopoBuildersItf")

}  // namespace

// If the constructor raises, the language frees the storage, so the caller has nothing to release.
VYKIPGMTopVertex* VYKPGMCreateTopVertex(VYKGeoFactory* factory, VYKTopData* data, VYKPoint* point) {
  return new TopVertexOperator(factory, data, point);
}

// All three arrays must hold at least `count` entries, which are read during this call.
VYKIPGMTopWire* VYKPGMCreateTopWire(VYKGeoFactory* factory, VYKTopData* data, int count, VYKCurve* const* curves,
                                    const VYKCrvLimits* limits, const short* orientations) {
  return new TopWireOperator(factory, data, count, curves, limits, orientations);
}

// Only null arguments are refused here; whether the surface is a plane of the factory and the
// limits enclose a face is checked in Run.
VYKIPGMTopSkin* VYKPGMCreateTopSkin(VYKGeoFactory* factory, VYKTopData* data, VYKSurface* surface,
                                    const VYKSurLimits* limits) {
  return new TopSkinOperator(factory, data, surface, limits);
}
