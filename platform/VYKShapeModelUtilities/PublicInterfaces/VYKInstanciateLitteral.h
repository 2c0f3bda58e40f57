#pragma once
// Literal knowledge parameters: a parameter of a magnitude named as the knowledge engine names
// it ("Longueur" for a length, "Angle" for an angle), made by a container's parameter factory.
#include "VYKIContainer.h"
#include "VYKINukParm.h"
#include "VYKUnicodeString.h"

// A new parameter `name` of `container` holding `value` in the engine's units; empty, and
// nothing made, for another magnitude or a container without a parameter factory. Errors of the
// parameter factory (a closed document) reach the caller. Journaled ("InstanciateLitteral").
VYKExport VYKINukParm_var InstanciateLitteral(double value, const VYKUnicodeString& magnitude,
                                              const VYKIContainer_var& container, const VYKUnicodeString& name);
