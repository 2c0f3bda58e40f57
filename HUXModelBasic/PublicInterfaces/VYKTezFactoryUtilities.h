#pragma once
// Services of the main catalog that every factory and most behaviours use: its name and
// opening, start-up instantiation, the current factories and geometry factory of a container,
// a feature's geometric scope, the datum mode, and the attribute name at an input position.
//
// Statuses are made by VYKError::GetReturn with the source "VYKTezFactoryUtilities" and a line
// of their own, which travels with the status. Platform errors raised inside are not caught.
#include "VYKBody.h"
#include "VYKGeoFactory.h"
#include "VYKIContainer.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKISpecObject.h"
#include "VYKTypes.h"
#include "VYKUnicodeString.h"

class VYKExport VYKTezFactoryUtilities {
 public:
  VYKTezFactoryUtilities() = delete;

  // "VYKHybridShape.feat" in a 22-byte malloc'd buffer; the caller frees it with free.
  static char* GetHUXCatalogName();
  // Opens the main catalog in the container; nothing when it has no catalog manager.
  static void OpenHUXCatalog(const VYKIContainer_var& container);
  // A new feature of the main catalog's start-up `type` in the container, or empty.
  static VYKISpecObject_var InstanciateHUXStartUp(VYKUnicodeString type, const VYKIContainer_var& container);

  // The container cast to the factory interface. Success even when the cast gives nothing;
  // an empty feature is a failure and leaves `factory` as it was.
  static HRESULT GetCurrentHUXFactory(const VYKIContainer_var& container, VYKIHUXFactory_var& factory);
  static HRESULT GetCurrentHUXFactory(const VYKISpecObject_var& feature, VYKIHUXFactory_var& factory);
  static HRESULT GetCurrentHUXPrivateFactory(const VYKIContainer_var& container, VYKIHUXPrivateFactory_var& factory);
  static HRESULT GetCurrentHUXPrivateFactory(const VYKISpecObject_var& feature, VYKIHUXPrivateFactory_var& factory);

  // The part's geometry factory; a failure when there is none.
  static HRESULT GetGeoFactory(const VYKIContainer_var& container, VYKGeoFactory_var& factory);
  static HRESULT GetGeoFactory(const VYKISpecObject_var& feature, VYKGeoFactory_var& factory);

  // Makes the feature's geometric scope and, when `body` is not empty, puts it in the scope.
  static HRESULT CreateScope(const VYKISpecObject_var& feature, const VYKBody_var& body);
  // Marks the feature as a datum (mode not 0) or not (0) through the datum services. Always 0.
  static HRESULT SetDatumMode(const VYKISpecObject_var& feature, int mode);
  // Success; the flag is neither read nor written (the knowledge functions need no loading).
  static HRESULT LoadHUXFenrixFunctions(VYKBoolean& flag);

  // The attribute that the attribute-behaviour table declares at the 1-based input `position`
  // of the late type named by the feature's start-up: the first matching row in table order.
  // Empty when no row matches or the feature has no start-up. An empty feature raises the
  // platform's null-pointer error.
  static VYKUnicodeString GetIemeAttributeName(const VYKISpecObject_var& feature, int position);
};
