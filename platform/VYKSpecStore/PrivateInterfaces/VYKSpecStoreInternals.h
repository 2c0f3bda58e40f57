#pragma once
// The spec store's own model: catalog definitions (process-wide once read), keys, and the
// classes of features, containers and documents.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "VYKAttrKind.h"
#include "VYKFillDictionary.h"
#include "VYKICatalogManager.h"
#include "VYKIContainer.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKILinkableObject.h"
#include "VYKIProperty.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrSet.h"
#include "VYKISpecObject.h"
#include "VYKISpecScan.h"
#include "VYKMetaClass.h"

namespace vykspec {

struct AttrDef {
  std::string name;
  VYKAttrKind kind = tk_none;
  bool list = false;
};

struct TypeDef;

// One attribute of a type's layout: its catalog key and its definition.
struct LayoutSlot {
  VYKISpecAttrKey* key;
  const AttrDef* def;
};

// Everything an object of a late type needs to reach its attributes, built once when the type's
// catalog is read: the attributes of the type and of its super types (root type first), a table
// from key to slot, and the late-type chain (most specific first) with its dictionary record.
struct Layout {
  std::vector<LayoutSlot> slots;
  std::vector<const TypeDef*> chain;
  std::vector<std::string> chainNames;
  VYKLateTypeRecord* record = nullptr;
  bool built = false;
  // Open addressing by key address; size a power of two, at least twice the slots.
  std::vector<std::pair<VYKISpecAttrKey*, int>> table;
  // The slot of exactly that key; -1 when the layout has none.
  int Find(const VYKISpecAttrKey* key) const {
    if (table.empty() || !key) return -1;
    const std::size_t mask = table.size() - 1;
    for (std::size_t h = Hash(key) & mask;; h = (h + 1) & mask) {
      if (table[h].first == key) return table[h].second;
      if (!table[h].first) return -1;
    }
  }
  // The same by attribute name: its first slot (the root-most), -1 when none has it.
  std::vector<std::pair<const std::string*, int>> names;
  int FindName(std::string_view name) const {
    if (names.empty()) return -1;
    const std::size_t mask = names.size() - 1;
    for (std::size_t h = std::hash<std::string_view>{}(name)&mask;; h = (h + 1) & mask) {
      if (!names[h].first) return -1;
      if (*names[h].first == name) return names[h].second;
    }
  }
  static std::size_t Hash(const VYKISpecAttrKey* key) {
    auto bits = reinterpret_cast<std::uintptr_t>(key);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20);
  }
};

struct TypeDef {
  std::string name;
  std::string super;  // empty for a root type
  std::string catalogName;
  std::string fileName;
  std::vector<AttrDef> attributes;  // its own, in file order
  const TypeDef* superDef = nullptr;
  // Built on the type's first object (EnsureLayout): a catalog read costs no layout of the
  // types it never makes.
  mutable Layout layout;
};

// Builds the layout of a type whose super type (if any) has its layout already.
// Appends every descendant of `feature` (what it aggregates, then their own, depth first) that
// answers `iid`.
void AppendDescendants(VYKBaseUnknown* feature, const IID& iid, VYKListValVYKISpecObject_var& out, int depth = 0);

// The type's layout, its super types' first, built once.
const Layout& EnsureLayout(const TypeDef& type);

struct CatalogDef {
  std::string name;  // the catalog name used for keys ("VYKHybridShape")
  std::string file;  // the file name ("VYKHybridShape.feat")
  std::vector<std::string> types;
  std::set<std::string, std::less<>> startUps;
  std::vector<std::string> attributeNames;  // sorted, each once
};

// Reads the file from the search path on its first request; a platform error naming the
// file and line when it is missing, refused or malformed, with nothing of the request kept.
const CatalogDef* LoadCatalogFile(const std::string& fileName);
const CatalogDef* FindCatalogByName(const std::string& catalogName);
const TypeDef* FindType(const std::string& lateType);
// The attribute as `type` or one of its super types declares it; null when none does.
const AttrDef* FindAttribute(const TypeDef* type, const std::string& name, const TypeDef** declaring = nullptr);
VYKISpecAttrKey* InternKey(const std::string& catalogName, const std::string& attributeName);
[[noreturn]] void Raise(const std::string& key, const std::string& text);

class Container;

// Hashes texts and views alike, for look-ups by view.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

class SpecObject : public VYKISpecObject,
                   public VYKISpecAttrAccess,
                   public VYKISpecAttrSet,
                   public VYKISpecScan,
                   public VYKILinkableObject,
                   public VYKIProperty {
  VYKDeclareClass;

 public:
  SpecObject(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name);
  // A feature is made with its values' cells behind it, in one block: New, never plain new.
  static SpecObject* New(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name) {
    return NewIn<SpecObject>(type, container, startUp, name);
  }
  // An object of class T (SpecObject or a class that only changes its metaclass), its cells
  // in the same block.
  template <class T>
  static T* NewIn(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name) {
    static_assert(sizeof(T) == sizeof(SpecObject) && sizeof(SpecObject) % alignof(Cell) == 0,
                  "the cells follow the object");
    void* block = ::operator new(sizeof(SpecObject) + EnsureLayout(*type).slots.size() * sizeof(Cell));
    try {
      return ::new (block) T(type, container, startUp, name);
    } catch (...) {
      ::operator delete(block);
      throw;
    }
  }
  static void operator delete(void* p) { ::operator delete(p); }

  // VYKISpecObject
  VYKUnicodeString GetName() override { return VYKUnicodeString(_name); }
  // The linkable object's names keep their default answers.
  using VYKILinkableObject::GetName;
  void SetName(const VYKUnicodeString& name) override { _name = name.ToStdString(); }
  VYKUnicodeString GetDisplayName() override {
    return VYKUnicodeString(_rare && !_rare->display.empty() ? _rare->display : _name);
  }
  void SetDisplayName(const VYKUnicodeString& name) override { Rare().display = name.ToStdString(); }
  VYKUnicodeString GetType() override { return VYKUnicodeString(_type->name); }
  VYKBoolean IsSubTypeOf(const VYKUnicodeString& lateType) override;
  VYKISpecObject* GetStartUp() override;
  VYKISpecObject* GetFather() override;
  VYKIContainer* GetFeatContainer() override;
  VYKISpecObject* Instanciate(const VYKUnicodeString& name, VYKIContainer* container, int flags) override;
  VYKISpecAttrKey* AddAttribute(const VYKUnicodeString& name, int kind, int mode) override;
  void SetUpToDate(int upToDate) override;
  int IsUpToDate() override { return _upToDate ? 1 : 0; }
  void ChangeFather(const VYKUnicodeString& oldAttribute, VYKISpecObject* newFather,
                    const VYKUnicodeString& newAttribute) override;
  int Update(VYKBaseUnknown_var domain) override;

  // VYKISpecAttrAccess
  VYKISpecAttrKey* GetAttrKey(const char* name) override;
  void ListAttrKeys(VYKListValVYKISpecAttrKey_var& keys) override;
  VYKAttrKind GetAttrKind(VYKISpecAttrKey* key) override;
  VYKBoolean IsAttrList(VYKISpecAttrKey* key) override;
  VYKBoolean IsValuated(VYKISpecAttrKey* key) override;
  void UnsetValue(VYKISpecAttrKey* key) override;
  int GetListSize(VYKISpecAttrKey* key) override;
  int GetInteger(VYKISpecAttrKey* key, int index) override;
  void SetInteger(VYKISpecAttrKey* key, int value, int index) override;
  VYKBoolean GetBoolean(VYKISpecAttrKey* key, int index) override;
  void SetBoolean(VYKISpecAttrKey* key, VYKBoolean value, int index) override;
  double GetDouble(VYKISpecAttrKey* key, int index) override;
  void SetDouble(VYKISpecAttrKey* key, double value, int index) override;
  VYKUnicodeString GetString(VYKISpecAttrKey* key, int index) override;
  void SetString(VYKISpecAttrKey* key, const VYKUnicodeString& value, int index) override;
  VYKISpecObject* GetSpecObject(VYKISpecAttrKey* key, int index) override;
  void SetSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value, int index, VYKBoolean propagate) override;
  int LocateSpecObject(VYKISpecAttrKey* key, VYKISpecObject* value) override;
  int GetAttrFlag(VYKISpecAttrKey* key) override;
  void SetAttrFlag(VYKISpecAttrKey* key, int flag) override;
  VYKListValVYKBaseUnknown_var* ListPointingObjects(const IID& iid, int scope, int depth) override;

  // VYKISpecAttrSet
  HRESULT SetSpecObject(VYKISpecAttrKey* key, const VYKISpecObject_var& value, int index) override;
  HRESULT GetSpecObject(VYKISpecAttrKey* key, VYKISpecObject_var& value, int index) override;
  HRESULT ListSpecObjects(VYKISpecAttrKey* key, VYKListValVYKISpecObject_var& values) override;

  // VYKISpecScan
  HRESULT ListFeatures(VYKListValVYKISpecObject_var*& list) override;
  VYKListValVYKISpecObject_var* ListPointedObjects() override;

  // VYKILinkableObject
  VYKIDocument* GetDocument() override;

  // VYKIProperty
  int HasProperty(const char* name) override { return _rare && _rare->properties.count(name) ? 1 : 0; }
  void SetProperty(const char* name, int on) override;

  void GetLateTypeChain(std::vector<std::string>& chain) const override;

  const TypeDef* Type() const { return _type; }
  // Drops every value and the container: used when the container is emptied.
  void Detach();
  // Inserts `child` into the aggregating list `attribute` at `position` (1-based; a position
  // past the end appends) and becomes its father.
  void InsertComponent(const std::string& attribute, SpecObject* child, int position);
  // Takes `child` out of the aggregating attribute that holds it; it has no father after.
  void DropComponent(SpecObject* child);
  // Out of its father, then out of its container, with the features it aggregates.
  void RemoveFromStore();
  bool InStore() const { return _container != nullptr; }

 protected:
  ~SpecObject() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
  VYKLateTypeRecord* GetLateTypeRecord() const override { return _type->layout.record; }

 private:
  // One value: the slot's kind tells which member holds it. Texts live on the heap, only
  // once written.
  union Scalar {
    int i;
    double d;
    VYKISpecObject* object;  // a reference held
    std::string* s;
  };
  // The value (or the list) of one attribute of one object.
  struct Cell {
    union {
      Scalar one;
      std::vector<Scalar>* many;
    };
    int flag = 0;
    bool valued = false;
    Cell() : many(nullptr) {}
  };
  // An attribute added to this object alone.
  struct Extra {
    VYKISpecAttrKey* key;
    AttrDef def;
    Cell cell;
  };
  struct SlotRef {
    VYKISpecAttrKey* key = nullptr;
    const AttrDef* def = nullptr;
    Cell* cell = nullptr;
    explicit operator bool() const { return cell != nullptr; }
  };
  template <class F>
  void ForEachSlot(F&& f);
  SlotRef SlotAt(int index);
  SlotRef SlotFor(VYKISpecAttrKey* key, const char* operation);
  SlotRef FindSlot(VYKISpecAttrKey* key);
  SlotRef FindSlotByName(const char* name);
  int SlotCount() const;
  void CheckKind(const SlotRef& slot, VYKAttrKind kind, const char* operation) const;
  Scalar& Writable(const SlotRef& slot, int index, VYKAttrKind kind, const char* operation);
  const Scalar* Readable(const SlotRef& slot, int index, VYKAttrKind kind, const char* operation);
  int ValueCount(const SlotRef& slot) const;
  Scalar* Values(const SlotRef& slot);
  void ReleaseScalar(Scalar& value, const AttrDef& def);
  void ClearCell(Cell& cell, const AttrDef& def);
  static void CopyCell(const Cell& from, Cell& to, const AttrDef& def);
  void SetObjectValue(Scalar& value, VYKISpecObject* object, const AttrDef& def);
  std::string Target() const { return _name; }

  const TypeDef* _type;
  Container* _container;  // not counted: the container holds its features
  SpecObject* _startUp;   // not counted when it belongs to the feature's own container
  // Counted when it belongs to another container: that document may close first.
  VYKBaseUnknown_var _foreignStartUp;
  SpecObject* _father = nullptr;
  // What few features have: made on first use.
  struct RareFields {
    std::string display;
    std::vector<Extra> extra;  // attributes added to this object alone
    std::set<std::string> properties;
  };
  RareFields& Rare() {
    if (!_rare) _rare = new RareFields;
    return *_rare;
  }

  std::string _name;
  Cell* _cells = nullptr;  // one per slot of the type's layout
  RareFields* _rare = nullptr;
  bool _upToDate = true;

  friend class Container;
};

// A new feature object; a kind of the feature modeler's root class unless its type was marked
// outside it (VYKSpecMarkOutsideMfRoot).
SpecObject* NewSpecObject(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name,
                          bool literal = false);

class Container : public VYKIContainer,
                  public VYKICatalogManager,
                  public VYKIKRVFeatureFactory,
                  public VYKISpecScan,
                  public VYKILinkableObject,
                  public VYKIPrtContainer {
  VYKDeclareClass;

 public:
  Container(const std::string& lateType, VYKIDocument* document);

  VYKUnicodeString GetContainerType() override { return VYKUnicodeString(_lateType); }
  VYKIDocument* GetOwnerDocument() override { return _document; }
  VYKICatalog* OpenCatalog(const VYKUnicodeString& fileName, const VYKUnicodeString& clientId) override;
  VYKBoolean IsCatalogOpen(const VYKUnicodeString& fileName) override;
  VYKISpecObject* InstanciateStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile,
                                     const VYKUnicodeString& name) override;
  VYKISpecObject* GetStartUp(const VYKUnicodeString& type, const VYKUnicodeString& catalogFile) override;
  HRESULT ListFeatures(VYKListValVYKISpecObject_var*& list) override;
  VYKListValVYKISpecObject_var* ListPointedObjects() override { return nullptr; }
  VYKIDocument* GetDocument() override { return _document; }
  VYKBaseUnknown* GetGeometryFactory() override;
  VYKISpecObject* GetPart() override;
  void GetLateTypeChain(std::vector<std::string>& chain) const override { chain.push_back(_lateType); }

  // A new feature of `type` in this container, held by it; no new reference.
  // `literal`: the knowledge engine's literal parameters, whose objects are a kind of "Literal".
  SpecObject* NewFeature(const TypeDef* type, SpecObject* startUp, const std::string& name, bool literal = false);
  // Empties the container: the document is closing.
  void Detach();
  // Takes the feature out of the container; it is detached, and lives on only while held.
  void Forget(SpecObject* feature);

 protected:
  ~Container() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
  VYKLateTypeRecord* GetLateTypeRecord() const override { return _record; }

 private:
  SpecObject* StartUp(std::string_view type, std::string_view file);
  std::string _lateType;
  VYKIDocument* _document;  // not counted: the document holds its containers
  VYKLateTypeRecord* _record;
  std::vector<VYKISpecObject_var> _features;
  // By file name: the catalog opened here, its definition and the start-ups made of it.
  struct OpenedCatalog {
    VYKICatalog_var catalog;
    const CatalogDef* def;
    std::unordered_map<std::string, VYKISpecObject_var, TextHash, std::equal_to<>> startUps;
  };
  std::map<std::string, OpenedCatalog, std::less<>> _catalogs;
  std::map<const TypeDef*, int> _counters;  // last number given, by late type
  VYKBaseUnknown_var _geoFactory;
  SpecObject* _part = nullptr;  // one of _features, once asked for
};

}  // namespace vykspec
