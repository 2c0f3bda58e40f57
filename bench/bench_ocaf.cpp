// The reference road in OCAF (built only when OpenCASCADE is found). OCAF allocates through its
// own allocator, which calls malloc: its bytes are seen in the C heap, its allocations are not.
#include <Standard_GUID.hxx>
#include <TDF_Data.hxx>
#include <TDF_Label.hxx>
#include <TDF_Reference.hxx>
#include <TDF_TagSource.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Real.hxx>
#include <chrono>
#include <vector>

#include "bench_alloc.h"
#include "bench_road.h"

namespace {
using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}
// Names the second integer on a point's label. A label holds one attribute per GUID, so under the
// default integer ID this value would overwrite the type.
const Standard_GUID& DatumId() {
  static const Standard_GUID id("2a96b60c-ec8b-11d0-bee7-080009dc3333");
  return id;
}
}  // namespace

RoadFigures RunOcafPointRoad(int points) {
  RoadFigures figures;
  std::vector<TDF_Label> made;
  // Reserved before the heap reading, so the vector's own buffer counts in neither the bytes nor
  // the time.
  made.reserve(static_cast<std::size_t>(points));
  // Runs the static's one-time initialisation outside the timed part.
  DatumId();
  const std::size_t heapBefore = benchalloc::HeapInUse();
  auto t0 = Clock::now();
  Handle(TDF_Data) data = new TDF_Data;
  // Tags 1 and 2 split the tree into two branches, and NewChild numbers the children of each
  // separately.
  TDF_Label typeObjects = data->Root().FindChild(1);
  TDF_Label features = data->Root().FindChild(2);
  for (int i = 0; i < points; ++i) {
    TDF_Label typeObject = TDF_TagSource::NewChild(typeObjects);
    TDataStd_Real::Set(typeObject.FindChild(1), 0.001 * i);
    TDataStd_Real::Set(typeObject.FindChild(2), 0.002 * i);
    TDataStd_Real::Set(typeObject.FindChild(3), 0.0);
    TDF_Label point = TDF_TagSource::NewChild(features);
    TDataStd_Integer::Set(point, 0);
    TDF_Reference::Set(point, typeObject);
    TDataStd_Integer::Set(point, DatumId(), 0);
    made.push_back(point);
  }
  auto t1 = Clock::now();
  figures.createSeconds = Seconds(t0, t1);
  figures.heapBytes = static_cast<double>(benchalloc::HeapInUse() - heapBefore);

  // Type and datum are both 0, so point i adds 0.003 * i: 1000 points give about 1498.5.
  double sum = 0;
  auto t2 = Clock::now();
  for (const TDF_Label& point : made) {
    Handle(TDataStd_Integer) type, datum;
    Handle(TDF_Reference) ref;
    if (point.FindAttribute(TDataStd_Integer::GetID(), type)) sum += type->Get();
    if (point.FindAttribute(TDF_Reference::GetID(), ref)) {
      TDF_Label typeObject = ref->Get();
      for (int k = 1; k <= 3; ++k) {
        Handle(TDataStd_Real) value;
        // Standard_False looks the child up without creating it, so reading leaves the tree
        // unchanged.
        if (typeObject.FindChild(k, Standard_False).FindAttribute(TDataStd_Real::GetID(), value)) sum += value->Get();
      }
    }
    if (point.FindAttribute(DatumId(), datum)) sum += datum->Get();
  }
  auto t3 = Clock::now();
  figures.readSeconds = Seconds(t2, t3);
  figures.checksum = sum;

  // Labels point into the framework without owning it, so they go first, outside the timing.
  made.clear();
  auto t4 = Clock::now();
  // Drops the only handle to the framework, which destroys the whole tree here.
  data.Nullify();
  auto t5 = Clock::now();
  figures.closeSeconds = Seconds(t4, t5);
  return figures;
}
