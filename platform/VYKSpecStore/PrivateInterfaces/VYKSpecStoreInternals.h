#pragma once
// The spec store's own model: catalog definitions (process-wide once read), keys, and the
// classes of features, containers and documents.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VYKAttrKind.h"
#include "VYKICatalogManager.h"
#include "VYKIContainer.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKILinkableObject.h"
#include "VYKIPrtContainer.h"
#include "VYKIProperty.h"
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

struct TypeDef {
  std::string name;
  std::string super;  // empty for a root type
  std::string catalogName;
  std::string fileName;
  std::vector<AttrDef> attributes;  // its own, in file order
};

struct CatalogDef {
  std::string name;  // the catalog name used for keys ("VYKHybridShape")
  std::string file;  // the file name ("VYKHybridShape.feat")
  std::vector<std::string> types;
  std::set<std::string> startUps;
  std::set<std::string> attributeNames;
};

// Reads the file from the search path on its first request; a platform error naming the
// file and line when it is missing or malformed, with nothing of it kept.
const CatalogDef* LoadCatalogFile(const std::string& fileName);
const CatalogDef* FindCatalogByName(const std::string& catalogName);
const TypeDef* FindType(const std::string& lateType);
// The attribute as `type` or one of its super types declares it; null when none does.
const AttrDef* FindAttribute(const TypeDef* type, const std::string& name, const TypeDef** declaring = nullptr);
VYKISpecAttrKey* InternKey(const std::string& catalogName, const std::string& attributeName);
[[noreturn]] void Raise(const std::string& key, const std::string& text);

class Container;

class SpecObject : public VYKISpecObject,
                   public VYKISpecAttrAccess,
                   public VYKISpecAttrSet,
                   public VYKISpecScan,
                   public VYKILinkableObject,
                   public VYKIProperty {
  VYKDeclareClass;

 public:
  SpecObject(const TypeDef* type, Container* container, SpecObject* startUp, const std::string& name);

  // VYKISpecObject
  VYKUnicodeString GetName() override { return VYKUnicodeString(_name); }
  void SetName(const VYKUnicodeString& name) override { _name = name.ToStdString(); }
  VYKUnicodeString GetDisplayName() override { return VYKUnicodeString(_display.empty() ? _name : _display); }
  void SetDisplayName(const VYKUnicodeString& name) override { _display = name.ToStdString(); }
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
  int HasProperty(const char* name) override { return _properties.count(name) ? 1 : 0; }
  void SetProperty(const char* name, int on) override;

  void GetLateTypeChain(std::vector<std::string>& chain) const override;

  const TypeDef* Type() const { return _type; }
  // Drops every value and the container: used when the container is emptied.
  void Detach();

 protected:
  ~SpecObject() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  struct Value {
    int i = 0;
    double d = 0.0;
    std::string s;
    VYKISpecObject_var object;
  };
  struct Slot {
    VYKISpecAttrKey* key;
    AttrDef def;
    bool valued = false;
    std::vector<Value> values;  // one for a single value
    int flag = 0;
  };
  Slot& SlotFor(VYKISpecAttrKey* key, const char* operation);
  Slot* FindSlot(VYKISpecAttrKey* key);
  void CheckKind(const Slot& slot, VYKAttrKind kind, const char* operation) const;
  Value& Writable(Slot& slot, int index, VYKAttrKind kind, const char* operation);
  const Value* Readable(Slot& slot, int index, VYKAttrKind kind, const char* operation);
  void ReleaseValue(Value& value, const Slot& slot);
  std::string Target() const { return _name; }

  const TypeDef* _type;
  Container* _container;  // not counted: the container holds its features
  SpecObject* _startUp;   // not counted: start-ups belong to the container
  SpecObject* _father = nullptr;
  std::string _name, _display;
  std::vector<Slot> _slots;
  std::set<std::string> _properties;
  bool _upToDate = true;

  friend class Container;
};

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
  SpecObject* NewFeature(const TypeDef* type, SpecObject* startUp, const std::string& name);
  // Empties the container: the document is closing.
  void Detach();

 protected:
  ~Container() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  SpecObject* StartUp(const std::string& type, const std::string& file);
  std::string _lateType;
  VYKIDocument* _document;  // not counted: the document holds its containers
  std::vector<VYKISpecObject_var> _features;
  std::map<std::string, VYKICatalog_var> _catalogs;  // by file name
  std::map<std::string, VYKISpecObject_var> _startUps;
  std::map<std::string, int> _counters;  // last number given, by late type
  VYKBaseUnknown_var _geoFactory;
  SpecObject* _part = nullptr;  // one of _features, once asked for
};

}  // namespace vykspec
