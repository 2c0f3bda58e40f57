#pragma once
// The stand-in's bodies and cells, for the topology operators: cells are made bottom up
// (vertices, then the edges between them, then faces bounded by edges) and a body of one
// domain takes them all.
#include <vector>

#include "VYKBody.h"
#include "VYKCrvLimits.h"
#include "VYKCurve.h"
#include "VYKEdge.h"
#include "VYKFace.h"
#include "VYKPoint.h"
#include "VYKSurLimits.h"
#include "VYKSurface.h"
#include "VYKVertex.h"

namespace vyktop {

VYKVertex_var NewVertex(const VYKPoint_var& point);
VYKEdge_var NewEdge(const VYKCurve_var& curve, const VYKCrvLimits& limits, int orientation, const VYKVertex_var& start,
                    const VYKVertex_var& end);
VYKFace_var NewFace(const VYKSurface_var& surface, const VYKSurLimits& limits,
                    const std::vector<VYKEdge_var>& boundary);

// A body of one domain of `dimension`, whose cells are the cells of that dimension given here.
VYKBody_var NewBody(int dimension, const std::vector<VYKVertex_var>& vertices, const std::vector<VYKEdge_var>& edges,
                    const std::vector<VYKFace_var>& faces);

}  // namespace vyktop
