#include "VYKTezFactoryUtilities.h"

#include <cstring>

#include "VYKTezBehaviorAttributesList.h"

VYKUnicodeString VYKTezFactoryUtilities::GetIemeAttributeName(const VYKISpecObject_var& feature, int position) {
  VYKUnicodeString name;
  VYKISpecObject_var startUp = VYKISpecObject_var::Adopt(feature->GetStartUp());
  // A start-up itself, or a feature made without one, names no late type of the table.
  if (!startUp) return name;
  const VYKUnicodeString startUpName = startUp->GetName();
  const char* type = startUpName.ConvertToChar();

  VYKTezBehaviorAttributesList* list = VYKTezBehaviorAttributesList::GetBehaviorAttributesList();
  if (!list || list->Size() == 0) return name;
  for (int i = 1; i <= list->Size(); ++i) {
    const VYKTezBehaviorAttribute* row = (*list)[i];
    // The terminator and any row without a late type never match, whatever the feature.
    if (!row || !row->_LateType || !*row->_LateType) continue;
    if (row->_Position == position && std::strcmp(row->_LateType, type) == 0) {
      name = VYKUnicodeString(row->_Attribute);
      break;
    }
  }
  return name;
}
