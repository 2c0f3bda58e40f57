#pragma once
// VYKIMfActivityRestore of geometric features ("HUXGeom"): subscribes the feature to the value
// changes of its activity parameter ("Activity" / "Activity2"); each change then pushes the
// feature's activity to its B-Rep children, its notifier and its activity management. Every
// call subscribes once more; the subscriptions end with the feature.
#include "VYKCallbackManager.h"
#include "VYKIMfActivityRestore.h"
#include "VYKMetaClass.h"

class VYKExport VYKTezActivityRestore : public VYKIMfActivityRestore {
  VYKDeclareClass;

 public:
  VYKTezActivityRestore();
  static VYKBaseUnknown* CreateItself();

  void RestoreActivity() override;
  // The subscriber method: `subscriber` is the feature, `clientData` its implementation.
  static void OnActivityChange(VYKBaseUnknown* subscriber, const char* event, VYKBaseUnknown* publisher,
                               VYKBaseUnknown* notification, VYKBaseUnknown* clientData, VYKCallbackManager* manager);

 protected:
  ~VYKTezActivityRestore() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMfActivityRestoreVYKTezActivityRestore(VYKBaseUnknown* extended, const IID& iid);
