// The statistics table's rows beyond its height: marked by keys and clicks, scrolled into view
// by them and by the wheel, and the mark kept on its row number over a refresh.
#include "records/StatisticsTable.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace {

using platform::Key;

class TableForm : public platform::Form {
 public:
  explicit TableForm(platform::Application& app) : Form(app) {
    std::vector<StatisticsTable::Row> rows;
    for (int i = 0; i < 30; ++i) rows.push_back({"Layout " + std::to_string(i), "Novice"});
    table.SetRows(std::move(rows));
    table.OnClick = [this] { ++choices; };
    SetFocus(&table);
  }
  // A heading row and ten rows in view.
  StatisticsTable table{this,
                        {100, 100, 300, 11 * StatisticsTable::kRowHeight},
                        {{"Layout", 0, 200}, {"Level", 200, 100}}};
  int choices = 0;
};

class StatisticsTableTest : public ::testing::Test {
 protected:
  StatisticsTableTest() : form(t.app().Create<TableForm>()) { t.app().Start(); }
  StatisticsTable& table() { return form.table; }
  TestApp t;
  TableForm& form;
};

TEST_F(StatisticsTableTest, KeysMarkRowsAndScrollThemIntoView) {
  ASSERT_EQ(table().VisibleRows(), 10);
  const struct {
    Key key;
    int marked, top;
  } steps[] = {
      {Key::Down, 0, 0},   {Key::Down, 1, 0},     {Key::PageDown, 11, 2}, {Key::End, 29, 20},
      {Key::Down, 29, 20}, {Key::PageUp, 19, 19}, {Key::Home, 0, 0},      {Key::Up, 0, 0},
  };
  for (const auto& step : steps) {
    t.Key(step.key);
    EXPECT_EQ(table().Marked(), step.marked);
    EXPECT_EQ(table().TopRow(), step.top);
  }
  EXPECT_EQ(form.choices, 6) << "a key that leaves the mark where it is chooses nothing";
}

TEST_F(StatisticsTableTest, TheWheelScrollsAndAClickMarksTheRowUnderIt) {
  t.app().Dispatch({.type = platform::EventType::MouseWheel, .pos = {150, 150}, .wheel = -2});
  EXPECT_EQ(table().TopRow(), 6);
  t.Click(150, 100 + 3 * StatisticsTable::kRowHeight + 5);  // the third row in view
  EXPECT_EQ(table().Marked(), 8);
  t.Click(150, 105);  // the heading marks nothing
  EXPECT_EQ(table().Marked(), 8);
  for (int i = 0; i < 20; ++i)
    t.app().Dispatch({.type = platform::EventType::MouseWheel, .pos = {150, 150}, .wheel = -1});
  EXPECT_EQ(table().TopRow(), 20) << "no further than the last row";
  table().SetRows({{"Arena", "Master"}});
  EXPECT_EQ(table().Marked(), -1) << "the marked row is gone";
  EXPECT_EQ(table().TopRow(), 0);
}

}  // namespace
