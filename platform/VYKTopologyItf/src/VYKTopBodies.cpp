// The stand-in's bodies: cells hold their geometry and the cells they are bounded by, a body
// holds its cells; nothing points back up, so a body goes with its last reference.
#include "VYKTopBodies.h"

#include <utility>

#include "VYKDomain.h"
#include "VYKMetaClass.h"

namespace vyktop {
namespace {

// Maps the 1-based indexes of the readers onto a vector counted from 0. With three items, index 3
// reads items[2], while 0 and 4 give an empty handle instead of reading outside the vector.
template <class T>
VYKSmartPtr<T> At(const std::vector<VYKSmartPtr<T>>& items, int index) {
  if (index < 1 || index > static_cast<int>(items.size())) return nullptr;
  return items[index - 1];
}

class TopVertex : public VYKVertex {
  VYKDeclareClass;

 public:
  explicit TopVertex(VYKPoint_var point) : _point(std::move(point)) {}
  int GetDimension() override { return 0; }
  // The base handle is built from the raw pointer because the geometry is stored under its own
  // interface; GetPoint returns the same object as a point.
  VYKBaseUnknown_var GetGeometry() override { return _point.Get(); }
  VYKPoint_var GetPoint() override { return _point; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // argument of the SUCCEEDED macro. VYKCell is listed beside VYKVertex so that the vertex also
    // answers as a plain cell, the form in which a body hands it out.
    if (SUCCEEDED((VYKAnswer<VYKVertex, VYKCell>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKPoint_var _point;
};
VYKImplementClass(TopVertex, 1, VYKVertex, "VYKNull", "VYKTopologyItf")

class TopEdge : public VYKEdge {
  VYKDeclareClass;

 public:
  // Stores everything as given: the caller makes the limits, the orientation and the two vertices
  // agree with the curve.
  TopEdge(VYKCurve_var curve, const VYKCrvLimits& limits, int orientation, VYKVertex_var start, VYKVertex_var end)
      : _curve(std::move(curve)),
        _limits(limits),
        _orientation(orientation),
        _start(std::move(start)),
        _end(std::move(end)) {}
  int GetDimension() override { return 1; }
  VYKBaseUnknown_var GetGeometry() override { return _curve.Get(); }
  VYKCurve_var GetCurve() override { return _curve; }
  void GetLimits(VYKCrvLimits& limits) override { limits = _limits; }
  int GetOrientation() override { return _orientation; }
  // The orientation plays no part here. For an edge run against its curve (-1), the vertex passed
  // as start must already be the one at the later parameter, since 1 returns it unchanged.
  VYKVertex_var GetVertex(int end) override { return end == 1 ? _start : end == 2 ? _end : nullptr; }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKEdge, VYKCell>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKCurve_var _curve;
  VYKCrvLimits _limits;
  int _orientation;
  VYKVertex_var _start, _end;
};
VYKImplementClass(TopEdge, 1, VYKEdge, "VYKNull", "VYKTopologyItf")

class TopFace : public VYKFace {
  VYKDeclareClass;

 public:
  // The order of the boundary is kept, so GetEdge(1) is the first edge given and
  // GetEdge(GetNbEdges()) the last.
  TopFace(VYKSurface_var surface, const VYKSurLimits& limits, std::vector<VYKEdge_var> boundary)
      : _surface(std::move(surface)), _limits(limits), _boundary(std::move(boundary)) {}
  int GetDimension() override { return 2; }
  VYKBaseUnknown_var GetGeometry() override { return _surface.Get(); }
  VYKSurface_var GetSurface() override { return _surface; }
  void GetLimits(VYKSurLimits& limits) override { limits = _limits; }
  int GetNbEdges() override { return static_cast<int>(_boundary.size()); }
  VYKEdge_var GetEdge(int index) override { return At(_boundary, index); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED((VYKAnswer<VYKFace, VYKCell>(this, iid, out)))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKSurface_var _surface;
  VYKSurLimits _limits;
  std::vector<VYKEdge_var> _boundary;
};
VYKImplementClass(TopFace, 1, VYKFace, "VYKNull", "VYKTopologyItf")

class TopDomain : public VYKDomain {
  VYKDeclareClass;

 public:
  // Takes its own vector of handles, not new cells: a cell reached through the domain is the same
  // object as the one reached through the body.
  TopDomain(int dimension, std::vector<VYKCell_var> cells) : _dimension(dimension), _cells(std::move(cells)) {}
  int GetLowDimension() override { return _dimension; }
  int GetNbCells() override { return static_cast<int>(_cells.size()); }
  VYKCell_var GetCell(int index) override { return At(_cells, index); }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKDomain>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  int _dimension;
  std::vector<VYKCell_var> _cells;
};
VYKImplementClass(TopDomain, 1, VYKDomain, "VYKNull", "VYKTopologyItf")

class TopBody : public VYKBody {
  VYKDeclareClass;

 public:
  // An array parameter is really a pointer, so these moves empty the caller's three vectors;
  // whatever else needs the lists must copy them beforehand.
  TopBody(VYKDomain_var domain, std::vector<VYKCell_var> byDimension[3]) : _domain(std::move(domain)) {
    for (int d = 0; d < 3; ++d) _cells[d] = std::move(byDimension[d]);
  }
  // Stays 1 even when the domain has no cells, unlike the default body, which has no domain.
  int GetNbDomains() override { return 1; }
  VYKDomain_var GetDomain(int index) override { return index == 1 ? _domain : nullptr; }
  int GetNbCells(int dimension) override {
    // The dimension is tested before it indexes the array: 3 or -1 counts 0 cells, and GetCell
    // answers the same values with an empty handle.
    return dimension >= 0 && dimension < 3 ? static_cast<int>(_cells[dimension].size()) : 0;
  }
  VYKCell_var GetCell(int dimension, int index) override {
    return dimension >= 0 && dimension < 3 ? At(_cells[dimension], index) : nullptr;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKBody>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  VYKDomain_var _domain;
  std::vector<VYKCell_var> _cells[3];
};
VYKImplementClass(TopBody, 1, VYKBody, "VYKNull", "VYKTopologyItf")

template <class T>
std::vector<VYKCell_var> AsCells(const std::vector<VYKSmartPtr<T>>& items) {
  std::vector<VYKCell_var> cells;
  for (const auto& item : items) cells.emplace_back(item.Get());
  return cells;
}

}  // namespace

// The new object is handed straight to Adopt, whereas AsCells builds its handles from pointers
// that other handles still hold.
VYKVertex_var NewVertex(const VYKPoint_var& point) { return VYKVertex_var::Adopt(new TopVertex(point)); }

VYKEdge_var NewEdge(const VYKCurve_var& curve, const VYKCrvLimits& limits, int orientation, const VYKVertex_var& start,
                    const VYKVertex_var& end) {
  return VYKEdge_var::Adopt(new TopEdge(curve, limits, orientation, start, end));
}

VYKFace_var NewFace(const VYKSurface_var& surface, const VYKSurLimits& limits,
                    const std::vector<VYKEdge_var>& boundary) {
  return VYKFace_var::Adopt(new TopFace(surface, limits, boundary));
}

VYKBody_var NewBody(int dimension, const std::vector<VYKVertex_var>& vertices, const std::vector<VYKEdge_var>& edges,
                    const std::vector<VYKFace_var>& faces) {
  // Edges and vertices are not gathered from the faces: the caller must list every boundary cell,
  // or the body will not count it.
  std::vector<VYKCell_var> byDimension[3] = {AsCells(vertices), AsCells(edges), AsCells(faces)};
  // Must come before the body is made, which empties these lists. The dimension indexes them
  // directly, so it has to be 0, 1 or 2. With dimension 2, one face, four edges and four vertices,
  // the domain holds the face alone while the body counts 4, 4 and 1.
  VYKDomain_var domain = VYKDomain_var::Adopt(new TopDomain(dimension, byDimension[dimension]));
  return VYKBody_var::Adopt(new TopBody(domain, byDimension));
}

}  // namespace vyktop
