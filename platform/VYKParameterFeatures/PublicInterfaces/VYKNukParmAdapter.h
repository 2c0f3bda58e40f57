#pragma once
// The parameter adapter of features: the engine's parameter behaviour of a feature with its
// events (a callback manager of its own, made on first use), its unit system, its stored
// value (none), its selected literal (none) and its variable side. A derived class gives the
// knowledge type. Served through ties.
#include "VYKCallbackManager.h"
#include "VYKINukType.h"
#include "VYKNukParmFeatureSimple.h"

class VYKExport VYKNukParmAdapter : public VYKNukParmFeatureSimple {
  VYKDeclareClass;

 public:
  VYKNukParmAdapter();

  // VYKIParmEvents
  void AddSubscription(VYKBaseUnknown* subscriber, const char* event, VYKSubscriberMethod method,
                       VYKBaseUnknown* clientData);
  void RemoveSubscriptionsOn(VYKBaseUnknown* subscriber);
  // Null while the host runs without feature-parameter managers.
  VYKCallbackManager* GetCallbackManager();
  const char* GetRenameNotification();
  const char* GetChangeValueNotification();
  const char* GetChangeVisuNotification();
  // The host's name of the delete event ("" when it sends none).
  const char* GetDeleteNotification();
  void SendChangeVisuNotification();
  void SendChangeValueNotification();

  // VYKINukMKS
  int IsOutside();
  int GetMKS();
  HRESULT SetMKS(int mks);

  // VYKIParmAsStored: no stored value.
  HRESULT ValuateStored(double value);
  double ValueStored();

  // VYKIParmSelector
  VYKUnicodeString SelectedLiteral();

  // VYKIParmVariable
  VYKUnicodeString IdentifyParameter();
  int IsVolatile();
  // None by default.
  virtual VYKINukType_var GetKnowledgeType();

 protected:
  ~VYKNukParmAdapter() override;

 private:
  VYKCallbackManager* _manager = nullptr;
  int _mks = 1;
};
