/*
 * Each function turns the head of one attribute table into a single line of text, fetching the
 * list anew and keeping nothing between calls.
 */
#include "host_tables.h"

#include "VYKTezBehaviorAttributesList.h"
#include "VYKTezExposedAttributesList.h"

std::string BehaviorTableHead() {
  const VYKTezBehaviorAttributesList* list = VYKTezBehaviorAttributesList::GetBehaviorAttributesList();
  // A null list and one without rows both give "empty", so the row below is read only when it
  // exists.
  if (!list || list->Size() < 1) return "empty";
  const VYKTezBehaviorAttribute* row = (*list)[1];
  return std::to_string(list->Size()) + " rows; 1: " + row->_LateType + " " + row->_Attribute + " " +
         std::to_string(row->_Position);
}

std::string ExposedTableHead() {
  const VYKTezExposedAttributesList* list = VYKTezExposedAttributesList::GetExposedAttributesList();
  if (!list || list->Size() < 1) return "empty";
  // Rows count from 1: a list of Size 1 has its only row here.
  const VYKTezExposedAttribute* row = (*list)[1];
  return std::to_string(list->Size()) + " rows; 1: " + row->_LateType + " " + row->_ExposedName + " " +
         row->_Attribute + " " + std::to_string(row->_Index) + " " + std::to_string(row->_Int2) + " " +
         std::to_string(row->_Int3);
}
