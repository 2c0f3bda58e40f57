// The 1-based value lists: insertion, removal by position and by value, and the removal of
// duplicates, which keeps the first of equal items in order.
#include <gtest/gtest.h>

#include <vector>

#include "VYKListVal.h"

namespace {

// Exercises the changes a 1-based list allows and compares the whole content after each. ListOf
// builds a list by appending, and Items copies it into a vector from position 1 to Size(), so an
// expectation covers order and length together.
std::vector<int> Items(const VYKListVal<int>& list) {
  std::vector<int> items;
  for (int i = 1; i <= list.Size(); ++i) items.push_back(list[i]);
  return items;
}

VYKListVal<int> ListOf(std::initializer_list<int> items) {
  VYKListVal<int> list;
  for (int item : items) list.Append(item);
  return list;
}

TEST(ValueLists, InsertAtPutsTheItemBeforeThePositionOrAtTheEnd) {
  VYKListVal<int> list = ListOf({1, 2});
  // Positions refer to the list as it stands at each call: {1, 2} becomes {0, 1, 2}, then {0, 1,
  // 9, 2}, and Size() + 1 = 5 puts the last item at the end.
  list.InsertAt(1, 0);
  list.InsertAt(3, 9);
  list.InsertAt(list.Size() + 1, 5);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 9, 2, 5}));
}

TEST(ValueLists, RemovalsByPositionAndByValue) {
  VYKListVal<int> list = ListOf({4, 7, 4, 8});
  list.RemovePosition(2);
  EXPECT_EQ(Items(list), (std::vector<int>{4, 4, 8}));
  EXPECT_EQ(list.RemoveValue(4), 1) << "the first equal item, by its former position";
  EXPECT_EQ(Items(list), (std::vector<int>{4, 8}));
  // An absent value gives 0, which is no position, and leaves the list unchanged.
  EXPECT_EQ(list.RemoveValue(3), 0);
  EXPECT_EQ(Items(list), (std::vector<int>{4, 8}));
}

TEST(ValueLists, RemoveDuplicatesKeepsTheFirstOfEqualItems) {
  VYKListVal<int> list = ListOf({3, 1, 3, 2, 1, 3});
  list.RemoveDuplicates();
  EXPECT_EQ(Items(list), (std::vector<int>{3, 1, 2}));
  VYKListVal<int> empty;
  empty.RemoveDuplicates();
  EXPECT_EQ(empty.Size(), 0);
}

}  // namespace
