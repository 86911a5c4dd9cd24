/*
 * Shows the statistics table. ShowFor reads the statistics file, turns each LayoutStats into a
 * table row, marks the row whose key equals the current game, shows the window and only then
 * reports trouble with the file. showDetail writes the label under the table for the marked row
 * and runs again on each mark the player makes. Ok is both the default and the cancel button, so
 * Enter and Escape both close.
 */
#include "records/StatisticsWindow.h"

#include <exception>
#include <filesystem>

#include "rules/DataFolder.h"
#include "rules/Settings.h"
#include "runtime/Errors.h"
#include "services/DataModule.h"

namespace {
using platform::Alignment;

// Each column starts where the one before it ends, e.g. Level at 0 + 140; the last ends at 644,
// inside the 660-pixel table.
std::vector<TableColumn> columns() {
  return {{"Layout", 0, 140},
          {"Level", 140, 90},
          {"Rules", 230, 60},
          {"Played", 290, 52, Alignment::Right},
          {"Won", 342, 44, Alignment::Right},
          {"Lost", 386, 44, Alignment::Right},
          {"Win %", 430, 52, Alignment::Right},
          {"Best score", 482, 86, Alignment::Right},
          {"Best win", 568, 76, Alignment::Right}};
}

StatisticsTable::Row cellsOf(const LayoutStats& row) {
  return {row.key.layout,
          DifficultyName(row.key.difficulty),
          RuleSetName(row.key.rules),
          std::to_string(row.played),
          std::to_string(row.won),
          std::to_string(row.played - row.won),
          std::to_string(WinPercent(row)) + "%",
          GroupedNumber(row.bestScore),
          row.bestWinSeconds ? PlayTime(*row.bestWinSeconds) : "-"};
}
}  // namespace

TFstatistics::TFstatistics(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"), GridStats(this, {70, 166, 660, 260}, columns()), data_(data) {
  Ldetail.WordWrap = true;
  Ldetail.Align = Alignment::Center;
  Ldetail.Font.color = platform::colors::Silver;
  CMDok.LoadButtonPicture("ButtonOk");
  CMDok.OnClick = [this] { CMDokClick(); };
  GridStats.OnClick = [this] { showDetail(); };
  DefaultButton = &CMDok;
  CancelButton = &CMDok;
}

void TFstatistics::FormCreate() {
  data_.LoadJPEGWhileShown(*this, "BGstatistics", BackImage.Picture);
}

void TFstatistics::ShowFor(const StatsKey& current) {
  const std::string path = StatisticsFile(data_.DataDir);
  std::exception_ptr trouble;
  StatsRead read;
  try {
    read = ReadStatisticsFile(path);
  } catch (const runtime::RuntimeError&) {
    // The error is held so the window still shows; read keeps its default value, whose rows are
    // then shown.
    trouble = std::current_exception();
  }
  rows_ = std::move(read.rows);
  std::vector<StatisticsTable::Row> cells;
  int marked = -1;
  for (const LayoutStats& row : rows_) {
    // Cells and rows_ share one order, so the mark indexes both; if two rows had the current key,
    // the last would be marked.
    if (row.key == current) marked = static_cast<int>(cells.size());
    cells.push_back(cellsOf(row));
  }
  GridStats.SetRows(std::move(cells));
  GridStats.SetMarked(marked);
  showDetail();
  Show();
  SetFocus(&GridStats);
  // Rethrown after Show, so the error appears over the window; damaged lines are reported only
  // when the read succeeded.
  if (trouble) std::rethrow_exception(trouble);
  if (!read.damaged.empty())
    throw runtime::RuntimeError(
        IgnoredLinesMessage(std::filesystem::path(path).filename().string(), read.damaged) +
        "\nThe file is kept aside as it is when the next game ends");
}

void TFstatistics::showDetail() {
  const int marked = GridStats.Marked();
  // Both texts depend on rows_, which ShowFor fills before calling this.
  if (rows_.empty())
    Ldetail.SetCaption("No game has ended yet: every game, won or lost, is counted here.");
  else
    Ldetail.SetCaption(marked < 0 ? "Click a row, or use the arrow keys, for more of it."
                                  : RowDetail(rows_[marked]));
}

void TFstatistics::CMDokClick() {
  Hide();
}
