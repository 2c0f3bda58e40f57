// The tour: a small host program that uses the library as a client would. It makes a part
// document with its feature container, opens the main catalog, instantiates start-ups and
// prints the part as a tree, each feature with its type and attributes.
#include <cstdio>
#include <string>

#include "VYKError.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKTezLibrary.h"

namespace {

std::string ValueText(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, int index) {
  switch (access->GetAttrKind(key)) {
    case tk_integer: return std::to_string(access->GetInteger(key, index));
    case tk_boolean: return access->GetBoolean(key, index) ? "true" : "false";
    case tk_double: return std::to_string(access->GetDouble(key, index));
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

void Print(VYKISpecObject* feature, int depth) {
  std::string pad(depth * 2, ' ');
  std::printf("%s%s  [%s]\n", pad.c_str(), feature->GetName().ConvertToChar(), feature->GetType().ConvertToChar());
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

void Run() {
  std::printf("library %s loaded\n", VYKTezGetLibraryName());
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var container = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKICatalogManager_var catalogs(container);
  VYKICatalog_var catalog = VYKICatalog_var::Adopt(catalogs->OpenCatalog("VYKHybridShape.feat", "HUXTour"));
  std::printf("catalog %s open\n", catalog->GetCatalogName().ConvertToChar());

  VYKIKRVFeatureFactory_var factory(container);
  VYKISpecObject_var point = VYKISpecObject_var::Adopt(factory->InstanciateStartUp("HUXPoint", "VYKHybridShape.feat", ""));
  VYKISpecObject_var kind = VYKISpecObject_var::Adopt(factory->InstanciateStartUp("HUXPointCoord", "VYKHybridShape.feat", ""));
  VYKISpecAttrAccess_var access(point);
  VYKISpecAttrKey_var type = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Type"));
  VYKISpecAttrKey_var typeObject = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("TypeObject"));
  access->SetInteger(type, 0);
  access->SetSpecObject(typeObject, kind);
  PrintPart(container);
  doc->Close();
}

}  // namespace

int main() {
  VYKTry { Run(); }
  VYKCatch(VYKError, err) {
    std::fprintf(stderr, "platform error: %s\n", err->GetMessageText());
    err->Flush();
    return 1;
  }
  VYKEndTry return 0;
}
