#pragma once
// The high-score table's window: shows the table's ten places in three lists and asks the
// winner's name. The table itself, with its file, is the model the lists are filled from;
// nothing is read back from them.
#include <cstdint>

#include "platform/BasicControls.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "platform/Timer.h"
#include "rules/ScoreTable.h"

class TDataEvents;

class TFhighScores : public platform::Form {
 public:
  TFhighScores(platform::Application& app, TDataEvents& data);

  platform::Image BackImage{this, {0, 0, 800, 600}};
  platform::ListBox ListPlaces{this, {196, 192, 29, 225}};
  platform::ListBox ListNames{this, {224, 192, 281, 225}};
  platform::ListBox ListScores{this, {504, 192, 89, 225}};
  platform::Edit EDname{this, {224, 164, 281, 24}, "Enter your name"};
  platform::Image CMDok{this, {315, 476, 169, 56}};
  // In Ok's place while a name is typed: how to finish it.
  platform::Label Lfinish{this, {260, 496, 280, 16}, "Type your name, then press Enter."};
  // The table shown, with the place of the last insertion (NewPlace).
  ScoreTable Table;

  void CompareScores(std::int32_t Score);
  void WriteName(bool Start);

  // Handlers.
  void EDnameKeyPress(char& Key);
  void CMDokClick();

 protected:
  void FormCreate() override;
  void FormDestroy() override;
  void FormHide() override;

 private:
  std::string fileName() const;
  // Fills the lists from the table and marks its newest entry's row.
  void showTable();
  // Merges the unsaved entries into the file and shows the table written; false when another
  // program holds the lock and `lock` says to wait. On failure raises the error followed by
  // ifLost, the entries kept for the next try.
  bool recordEntries(const std::string& ifLost, LockWait lock);
  // Records a named entry; while another program holds the lock, tries again on the timer,
  // so the window never waits, and at last goes on without the lock.
  void recordNamedEntry();
  void RetryTimerTimer();
  // Ends name entry: the typed text, or "NoName", names the newest entry.
  void finishName();

  TDataEvents& data_;
  platform::Timer RetryTimer;
  int retries_ = 0;
};
