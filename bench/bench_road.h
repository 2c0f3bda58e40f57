#pragma once
// One road of N points in one document, measured whole: create, read back, close. Times are
// for all N points; bytes are what the C heap holds for them once made, allocations what was
// asked of operator new while making them (0 where that is not seen).
struct RoadFigures {
  double createSeconds = 0;
  double readSeconds = 0;
  double closeSeconds = 0;
  double heapBytes = 0;
  double allocations = 0;
  double checksum = 0;  // what was read, so that nothing is optimised away
};

RoadFigures RunHuxPointRoad(int points);
#ifdef HUX_BENCH_OCAF
// The same point stored in the established framework: a label, its type integer, a reference to
// a type-object label holding three reals, and a datum integer.
RoadFigures RunOcafPointRoad(int points);
#endif
