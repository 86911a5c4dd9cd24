#pragma once
// The high-score table: ten places with the players' names, shown in a window of its own,
// read from its file at creation. A won game offers its score; a score that enters waits for
// the winner's name, and is then merged into the file as it stands on disk, under a lock.
#include <cstdint>
#include <functional>

#include "platform/BasicControls.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "rules/ScoreTable.h"

class TDataEvents;

// State of the high-score unit, one copy for the program.
struct HighScoresUnit {
  // The index of the entry that the last insertion made.
  int NewPlace = 0;
};

class TFhighScores : public platform::Form {
 public:
  TFhighScores(platform::Application& app, TDataEvents& data);

  platform::Image BackImage{this, {0, 0, 800, 600}};
  platform::ListBox ListPlaces{this, {196, 192, 29, 225}};
  platform::ListBox ListNames{this, {224, 192, 281, 225}};
  platform::ListBox ListScores{this, {504, 192, 89, 225}};
  platform::Edit EDname{this, {224, 164, 281, 24}, "Enter your name"};
  platform::Image CMDok{this, {315, 476, 169, 56}};
  // The statistics of every game, won or lost; the key S does the same.
  platform::Image CMDstatistics{this, {585, 476, 169, 56}};
  // In Ok's place while a name is typed: how to finish it.
  platform::Label Lfinish{this, {260, 496, 280, 16}, "Type your name, then press Enter."};
  HighScoresUnit Unit;
  // Navigation to the statistics; set at start-up.
  std::function<void()> OpenStatistics;

  void CompareScores(std::int32_t Score);
  void WriteName(bool Start);

  // Handlers.
  void EDnameKeyPress(char& Key);
  void CMDokClick();
  void CMDstatisticsClick();

 protected:
  void FormCreate() override;
  void FormDestroy() override;
  void FormHide() override;
  bool FormKeyDown(const platform::Event& event) override;

 private:
  std::string fileName() const;
  // Marks a place's row in the three lists; -1 for none.
  void highlight(int place);
  // The first row holding this name and score; -1 for none.
  int rowOf(const std::string& name, const std::string& score) const;
  // Merges the unsaved entries into the file and shows the table written; on failure raises
  // the error followed by ifLost, the entries kept for the next try.
  void recordEntries(const std::string& ifLost);

  TDataEvents& data_;
  std::vector<ScoreEntry> unsaved_;
  bool rebuilt_ = false;  // the file read at start-up was missing or damaged
};
