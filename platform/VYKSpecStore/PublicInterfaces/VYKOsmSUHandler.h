#pragma once
// The spec modeler's start-up handler: one start-up of one catalog, found and instantiated in a
// container. The catalog is opened in the container when it is not open there yet, so a client
// need not open it first.
#include "VYKIContainer.h"
#include "VYKISpecObject.h"
#include "VYKUnicodeString.h"

class VYKExport VYKOsmSUHandler {
 public:
  // The start-up `startUpType` of the catalog file `catalogName`, for the client `clientId`
  // (which names the catalog's opening).
  VYKOsmSUHandler(const VYKUnicodeString& startUpType, const VYKUnicodeString& clientId,
                  const VYKUnicodeString& catalogName);

  // The start-up, in `container`: S_OK and the start-up in `startUp`; E_FAIL and an empty
  // `startUp` when the container has no catalog manager or the catalog holds no such start-up.
  // Opening a missing or malformed catalog, or one in a closed document, raises its error.
  HRESULT RetrieveSU(VYKISpecObject_var& startUp, const VYKIContainer_var& container) const;

  // A new feature of the start-up in `container`, named `name` (the container numbers it when
  // the name is empty): S_OK and the feature in `feature`; E_FAIL and an empty `feature` when
  // there is no start-up. Journaled ("VYKOsmSUHandler::Instanciate"); the fault plan can make
  // it answer a failure, and then nothing is made.
  HRESULT Instanciate(VYKISpecObject_var& feature, const VYKIContainer_var& container,
                      const VYKUnicodeString& name) const;

 private:
  VYKUnicodeString _type, _client, _catalog;
};
