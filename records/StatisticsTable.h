#pragma once
// A table of text in columns under a heading row, one row marked, chosen by click or by the
// movement keys; rows that do not fit scroll by wheel and keys, with a bar that shows where.
#include <string>
#include <vector>

#include "platform/BasicControls.h"
#include "platform/Control.h"
#include "platform/Font.h"

struct TableColumn {
  std::string title;
  int x = 0;  // relative to the table
  int width = 0;
  platform::Alignment align = platform::Alignment::Left;
};

class StatisticsTable : public platform::Control {
 public:
  static constexpr int kRowHeight = 20;

  StatisticsTable(platform::Control* parent, platform::Rect bounds,
                  std::vector<TableColumn> columns);

  platform::FontSpec Font;
  platform::FontSpec HeadingFont;

  using Row = std::vector<std::string>;
  const std::vector<Row>& Rows() const { return rows_; }
  // Keeps the mark on its row number when it still exists.
  void SetRows(std::vector<Row> rows);
  int Count() const { return static_cast<int>(rows_.size()); }
  // -1 for none; marking a row scrolls it into view.
  int Marked() const { return marked_; }
  void SetMarked(int row);
  int TopRow() const { return top_; }
  int VisibleRows() const;

  // OnClick follows every row the player marks, by mouse or by key.
  void MouseDown(platform::MouseButton button, platform::Point at) override;
  void MouseWheel(int steps) override;
  bool KeyDown(platform::Key key) override;
  bool CanFocus() const override { return true; }

 protected:
  void Paint(platform::Bitmap& frame, platform::Point origin) const override;

 private:
  bool scrollable() const { return Count() > VisibleRows(); }
  void scrollTo(int top);
  void choose(int row);
  void paintRow(platform::Bitmap& frame, platform::Point at, const Row& cells,
                const platform::FontSpec& font, platform::Color color) const;

  std::vector<TableColumn> columns_;
  std::vector<Row> rows_;
  int marked_ = -1;
  int top_ = 0;
};
