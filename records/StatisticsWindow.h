#pragma once
// The player's statistics: a row for each layout, difficulty and rule set played, read from
// the statistics file each time the window shows, the row of the game in hand marked.
#include "platform/BasicControls.h"
#include "platform/Form.h"
#include "records/StatisticsTable.h"
#include "rules/Statistics.h"

class TDataEvents;

class TFstatistics : public platform::Form {
 public:
  TFstatistics(platform::Application& app, TDataEvents& data);

  platform::Image BackImage{this, {0, 0, 800, 600}};
  StatisticsTable GridStats;
  // What the table has no room for, of the marked row.
  platform::Label Ldetail{this, {70, 428, 660, 40}};
  platform::Image CMDok{this, {315, 480, 169, 56}};

  // Reads the file and shows the table, the row of `current` marked. A damaged or unreadable
  // file is reported after the window shows what could be read.
  void ShowFor(const StatsKey& current);

  void CMDokClick();

 protected:
  void FormCreate() override;

 private:
  void showDetail();

  TDataEvents& data_;
  std::vector<LayoutStats> rows_;
};
