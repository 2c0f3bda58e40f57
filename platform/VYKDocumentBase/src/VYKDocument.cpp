/*
 * Implements a document that holds its containers in a map keyed by late type and hands out
 * counted references to them. Close detaches each container and then empties the map; the
 * destructor runs it too, so a container kept alive by another reference is detached before its
 * document goes. A closed document can still be called: its container lookup gives null, and the
 * dirty status function refuses it.
 */
#include "VYKIDocument.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecStoreInternals.h"

namespace {
class Document : public VYKIDocument {
  VYKDeclareClass;

 public:
  explicit Document(const char* type) : _type(type) {
    // The match is exact: a document of another type has no container, and GetContainer gives null
    // for it from the start.
    if (_type == "Part")
      _containers.emplace("VYKFeatCont", VYKIContainer_var::Adopt(new vykspec::Container("VYKFeatCont", this)));
  }
  VYKUnicodeString GetDocumentType() override { return VYKUnicodeString(_type); }
  VYKIContainer* GetContainer(const char* lateType) override {
    auto it = lateType ? _containers.find(lateType) : _containers.end();
    if (it == _containers.end()) return nullptr;
    // The map keeps its own reference, so the caller gets an extra one and must release it.
    it->second->AddRef();
    return it->second;
  }
  void SetDirty(int dirty) override { _dirty = dirty; }
  int IsDirty() override { return _dirty; }
  void Close() override {
    // A repeated call, such as the destructor's after an explicit Close, does nothing and writes
    // no second journal line.
    if (_closed) return;
    VYK_OBSERVE("VYKIDocument::Close", _type);
    _closed = true;
    for (auto& [type, c] : _containers)
      if (auto* impl = dynamic_cast<vykspec::Container*>(c->GetImpl())) impl->Detach();
    _containers.clear();
  }
  int IsClosed() override { return _closed ? 1 : 0; }

 protected:
  ~Document() override { Close(); }
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIDocument>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  std::string _type;
  std::map<std::string, VYKIContainer_var> _containers;
  int _dirty = 0;
  bool _closed = false;
};
}  // namespace

VYKImplementClass(Document, 1, VYKBaseUnknown, "VYKNull", "VYKDocumentBase")

VYKIDocument* VYKNewDocument(const char* documentType) {
  return new Document(documentType && *documentType ? documentType : "Part");
}

HRESULT VYKGetDocumentDirtyStatus(VYKIDocument* document, int& dirty) {
  // Cleared before the check, so the caller reads 0 even on E_FAIL.
  dirty = 0;
  if (!document || document->IsClosed()) return E_FAIL;
  dirty = document->IsDirty();
  return S_OK;
}
