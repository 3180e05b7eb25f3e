// A list of rule records that keeps each record where it is while the list
// grows, shrinks and is put in order.
#include "rules/record_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Record {
  std::string name;
  int value = 0;
};

std::vector<std::string> Names(const RecordList<Record>& list) {
  std::vector<std::string> names;
  for (const Record& record : list) names.push_back(record.name);
  return names;
}

}  // namespace

TEST(RecordListTest, RecordsStayWhereTheyAreAsTheListGrowsAndIsReordered) {
  RecordList<Record> list;
  // emplace_back returns a reference to the stored record, and its address is kept to show the
  // record never moves.
  Record& first = list.emplace_back(Record{"first", 1});
  const Record* address = &first;
  for (int i = 0; i < 1000; ++i) list.push_back(Record{"more", i});
  std::vector<std::size_t> order(list.size());
  // The order is a reversal, so with 1001 records the first record ends at position 1000.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = order.size() - 1 - i;
  list.Reorder(order);
  // After 1000 push_backs and the reorder the record is still at its first address, now last in
  // the list.
  EXPECT_EQ(&list.back(), address);
  EXPECT_EQ(list.IndexOf(address), 1000);
  EXPECT_EQ(list.back().name, "first");
  // The last pushed record, value 999, now comes first.
  EXPECT_EQ(list.front().value, 999);
  const Record elsewhere;
  // A record outside the list has no index.
  EXPECT_EQ(list.IndexOf(&elsewhere), -1);
}

TEST(RecordListTest, EditsAndCopiesBehaveAsAListOfValues) {
  RecordList<Record> list = {{"a", 1}, {"b", 2}, {"c", 3}};
  list.erase(list.begin() + 1);
  list.insert(list.begin(), Record{"z", 26});
  EXPECT_EQ(Names(list), (std::vector<std::string>{"z", "a", "c"}));

  RecordList<Record> copy = list;  // deep: a change of one is not the other's
  copy[0].name = "changed";
  EXPECT_EQ(list[0].name, "z");
  // The copy holds its own records at other addresses.
  EXPECT_NE(&copy[1], &list[1]);

  list.resize(5);
  // Growing the list adds default records with empty names.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"z", "a", "c", "", ""}));
  list.resize(2);
  list.pop_back();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"z"}));
  list.assign(2, Record{"same", 7});
  EXPECT_EQ(Names(list), (std::vector<std::string>{"same", "same"}));

  // Its iterators serve the standard algorithms.
  const auto found = std::find_if(copy.begin(), copy.end(), [](const Record& r) { return r.value == 3; });
  ASSERT_NE(found, copy.end());
  // copy holds z, a and c with values 26, 1 and 3, so value 3 is at offset 2 and two values exceed
  // 1.
  EXPECT_EQ(found - copy.begin(), 2);
  EXPECT_EQ(std::count_if(copy.cbegin(), copy.cend(), [](const Record& r) { return r.value > 1; }), 2);
}
