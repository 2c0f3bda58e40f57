/*
 * Journals the request first, so one that yields no parameter is recorded too, then picks the
 * factory call by the magnitude's name.
 */
#include "VYKInstanciateLitteral.h"

#include <sstream>

#include "VYKINukParmFactory.h"
#include "VYKPlatformHooks.h"

namespace {

std::string Text(double value) {
  std::ostringstream text;
  // Default stream precision keeps six significant digits: 1234.5678 is journaled as 1234.57,
  // while the factory receives the full value.
  text << value;
  return text.str();
}

}  // namespace

VYKINukParm_var InstanciateLitteral(double value, const VYKUnicodeString& magnitude, const VYKIContainer_var& container,
                                    const VYKUnicodeString& name) {
  VYK_OBSERVE("InstanciateLitteral", container ? container->GetContainerType().ToStdString() : std::string(),
              Text(value), magnitude.ToStdString(), name.ToStdString());
  VYKINukParmFactory_var parms(container);
  if (!parms) return {};
  const std::string_view kind = magnitude.View();
  // The match is exact, so "longueur" gets the empty result.
  if (kind == "Longueur") return parms->CreateLength(name, value);
  if (kind == "Angle") return parms->CreateAngle(name, value);
  return {};
}
