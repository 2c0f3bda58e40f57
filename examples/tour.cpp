// The tour: a small host program that uses the library as a client would, along the road of
// one request. It makes a part document, asks the part's feature container for the public
// feature factory (which opens the main catalog on it), creates the input-less feature of
// each dimension, makes the three coordinate parameters of a point and asks for the point by
// coordinates, then a circle about that point on the surface with a radius and its start and
// end angles, and prints the part as a tree:
// each feature with its type, its "Type" and "TypeObject" where it has them, its datum mark,
// its attributes, and the knowledge parameters of the part.
//
//   hux_tour [--journal]     --journal also prints the platform calls the request made
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "VYKError.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKINukParm.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezLibrary.h"

namespace {

std::string ValueText(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, int index) {
  switch (access->GetAttrKind(key)) {
    case tk_integer:
      return std::to_string(access->GetInteger(key, index));
    case tk_boolean:
      return access->GetBoolean(key, index) ? "true" : "false";
    case tk_double:
      return std::to_string(access->GetDouble(key, index));
    case tk_string: {
      std::string quoted(1, '"');  // built by appends: a concatenated literal trips a compiler warning
      quoted += access->GetString(key, index).ToStdString();
      quoted += '"';
      return quoted;
    }
    default: {
      VYKISpecObject_var v = VYKISpecObject_var::Adopt(access->GetSpecObject(key, index));
      return v ? v->GetName().ToStdString() : "(none)";
    }
  }
}

// The datum mark kept in the top field of "VisuGraph".
const char* DatumMark(VYKISpecObject* feature) {
  int info = VYKTezDatumServices::ReadDatumInfo(feature);
  if (info < 0) return "";
  return info == 0 ? "  not a datum" : "  datum";
}

std::string ParameterText(VYKISpecObject* feature) {
  VYKINukParm_var parm(feature);
  if (!parm) return "";
  std::string text = "  " + parm->Type().ToStdString() + " parameter";
  if (VYKINukInst_var value = parm->Value()) text += " = " + std::to_string(value->AsReal());
  return text;
}

void Print(VYKISpecObject* feature, int depth) {
  std::string pad(depth * 2, ' ');
  std::printf("%s%s  [%s]%s%s\n", pad.c_str(), feature->GetName().ConvertToChar(), feature->GetType().ConvertToChar(),
              DatumMark(feature), ParameterText(feature).c_str());
  VYKISpecAttrAccess_var access(feature);
  if (!access) return;
  VYKListValVYKISpecAttrKey_var keys;
  access->ListAttrKeys(keys);
  for (int i = 1; i <= keys.Size(); ++i) {
    VYKISpecAttrKey* key = keys[i];
    if (!access->IsValuated(key)) continue;
    std::string text;
    if (access->IsAttrList(key)) {
      for (int j = 1; j <= access->GetListSize(key); ++j) text += (j > 1 ? ", " : "") + ValueText(access, key, j);
      text = "(" + text + ")";
    } else {
      text = ValueText(access, key, 0);
    }
    std::printf("%s  . %s = %s\n", pad.c_str(), key->GetName(), text.c_str());
  }
  VYKISpecScan_var scan(feature);
  VYKListValVYKISpecObject_var* children = nullptr;
  if (scan && SUCCEEDED(scan->ListFeatures(children)) && children)
    for (int i = 1; i <= children->Size(); ++i) Print((*children)[i], depth + 1);
  delete children;
}

void PrintPart(VYKIContainer* container) {
  VYKISpecScan_var scan(container);
  VYKListValVYKISpecObject_var* features = nullptr;
  if (!scan || FAILED(scan->ListFeatures(features)) || !features) return;
  std::printf("Part (%d features)\n", features->Size());
  for (int i = 1; i <= features->Size(); ++i) {
    VYKISpecObject_var father = VYKISpecObject_var::Adopt((*features)[i]->GetFather());
    if (!father) Print((*features)[i], 1);  // aggregated features print under their father
  }
  delete features;
}

void Run(bool showJournal) {
  std::printf("library %s loaded\n", VYKTezGetLibraryName());
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var container = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  std::unique_ptr<vyktest::Journal> journal;
  if (showJournal) journal = std::make_unique<vyktest::Journal>();

  // The command asks the container for the factory; the dictionary makes it there.
  VYKIHUXFactory_var factory(container);
  if (!factory) {
    std::printf("no feature factory on the container\n");
    doc->Close();
    return;
  }
  std::printf("feature factory ready\n");

  struct Creator {
    const char* name;
    VYKISpecObject_var (VYKIHUXFactory::*create)();
  };
  const Creator creators[] = {{"CreateZeroDim", &VYKIHUXFactory::CreateZeroDim},
                              {"CreateMonoDim", &VYKIHUXFactory::CreateMonoDim},
                              {"CreateBiDim", &VYKIHUXFactory::CreateBiDim},
                              {"CreateTriDim", &VYKIHUXFactory::CreateTriDim}};
  VYKISpecObject_var surface;  // the circle's support, below
  for (const Creator& c : creators) {
    VYKISpecObject_var feature = ((*factory).*c.create)();
    std::printf("%s -> %s\n", c.name, feature ? feature->GetName().ConvertToChar() : "(nothing)");
    if (c.create == &VYKIHUXFactory::CreateBiDim) surface = feature;
  }

  // The point by coordinates takes three knowledge parameters of the part.
  VYKINukParmFactory_var parms(container);
  VYKINukParm_var x, y, z, radius, start, end;
  if (parms) {
    x = parms->CreateLength("X", 0.010);
    y = parms->CreateLength("Y", 0.020);
    z = parms->CreateLength("Z", 0.0);
    radius = parms->CreateLength("Radius", 0.005);
    start = parms->CreateAngle("StartAngle", 0.0);
    end = parms->CreateAngle("EndAngle", 3.141592653589793);  // radians: a half circle
  }
  VYKIHUXPointCoord_var point = factory->CreatePointCoordNoRef(x, y, z);
  VYKISpecObject_var center(point);
  std::printf("CreatePointCoordNoRef -> %s\n", center ? center->GetName().ConvertToChar() : "(nothing)");

  // A half circle about the point, on the surface made above.
  VYKISpecObject_var circle(factory->CreateCircleCtrRad(center, surface, 0, radius, start, end));
  std::printf("CreateCircleCtrRad -> %s\n", circle ? circle->GetName().ConvertToChar() : "(nothing)");

  // A datum point made from coordinates alone, and the line through the two points.
  const double far[3] = {30.0, 0.0, 0.0};
  VYKISpecObject_var datum = factory->CreatePointDatum(far, "Far");
  std::printf("CreatePointDatum -> %s\n", datum ? datum->GetName().ConvertToChar() : "(nothing)");
  VYKISpecObject_var line(factory->CreateLinePtPt(center, datum, nullptr));
  std::printf("CreateLinePtPt -> %s\n", line ? line->GetName().ConvertToChar() : "(nothing)");

  // A datum plane through the origin, a plane offset from it, and the part's third axis.
  const double origin[3] = {0.0, 0.0, 0.0}, u[3] = {1.0, 0.0, 0.0}, v[3] = {0.0, 1.0, 0.0};
  VYKISpecObject_var base(factory->CreatePlaneDatumCoord(origin, u, v));
  std::printf("CreatePlaneDatumCoord -> %s\n", base ? base->GetName().ConvertToChar() : "(nothing)");
  VYKINukParm_var distance = parms ? parms->CreateLength("Offset", 0.015) : nullptr;
  VYKISpecObject_var offset(factory->CreatePlaneOffset(base, distance, 0));
  std::printf("CreatePlaneOffset -> %s\n", offset ? offset->GetName().ConvertToChar() : "(nothing)");
  const int third = 3;
  VYKISpecObject_var axis(factory->CreateAxisExplicit(third, nullptr, nullptr));
  std::printf("CreateAxisExplicit -> %s\n", axis ? axis->GetName().ConvertToChar() : "(nothing)");

  PrintPart(container);
  if (journal) {
    std::printf("platform calls (%zu):\n", journal->Lines().size());
    for (const std::string& line : journal->Lines()) std::printf("  %s\n", line.c_str());
  }
  doc->Close();
}

}  // namespace

int main(int argc, char** argv) {
  bool showJournal = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--journal") == 0) {
      showJournal = true;
    } else {
      std::fprintf(stderr, "usage: %s [--journal]\n", argv[0]);
      return 2;
    }
  }
  VYKTry { Run(showJournal); }
  VYKCatch(VYKError, err) {
    std::fprintf(stderr, "platform error: %s\n", err->GetMessageText());
    err->Flush();
    return 1;
  }
  VYKEndTry return 0;
}
