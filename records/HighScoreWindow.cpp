#include "records/HighScoreWindow.h"

#include <exception>

#include "platform/Application.h"
#include "rules/DataFolder.h"
#include "rules/ScoreTable.h"
#include "services/DataModule.h"

namespace {
constexpr int kRetryInterval = 200;
// About two seconds of tries, then the entry goes in without the lock.
constexpr int kRetries = 10;
constexpr LockWait kBriefWait{std::chrono::milliseconds(50), false};
constexpr LockWait kLastWait{std::chrono::milliseconds(50), true};
// At the end there is no later chance: wait a little longer, then write all the same.
constexpr LockWait kEndWait{std::chrono::milliseconds(1000), true};
constexpr const char* kKeptForLater = "Your entry is kept until the game ends";
}  // namespace

TFhighScores::TFhighScores(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"), data_(data), RetryTimer(app, kRetryInterval) {
  for (platform::ListBox* list : {&ListPlaces, &ListNames, &ListScores}) {
    list->SetEnabled(false);
    list->Font.height = 16;
    list->Font.color = platform::colors::Grey;
    list->SetItemHeight(20);
  }
  for (int place = 1; place <= kPlaces; ++place) ListPlaces.Add(std::to_string(place) + ".");
  // Numbers of one and two digits line up on their dots, clear of the names.
  ListPlaces.Align = platform::Alignment::Right;
  // The digits of the scores line up.
  ListScores.Align = platform::Alignment::Right;
  Lfinish.Align = platform::Alignment::Center;
  Lfinish.Hide();
  EDname.MaxLength = 30;
  EDname.Hide();
  CMDok.LoadButtonPicture("ButtonOk");
  EDname.OnKeyPress = [this](char& Key) { EDnameKeyPress(Key); };
  CMDok.OnClick = [this] { CMDokClick(); };
  RetryTimer.OnTimer = [this] { RetryTimerTimer(); };
  // Once the name is in, Enter or Escape leaves as Ok does; while naming Ok is hidden and
  // the keys are the name box's.
  DefaultButton = &CMDok;
  CancelButton = &CMDok;
}

std::string TFhighScores::fileName() const {
  return HighScoreFile(data_.DataDir);
}

void TFhighScores::showTable() {
  ListNames.SetItems(Table.Places().names);
  ListScores.SetItems(Table.Places().scores);
  for (platform::ListBox* list : {&ListPlaces, &ListNames, &ListScores})
    list->SetItemIndex(Table.Marked());
}

bool TFhighScores::recordEntries(const std::string& ifLost, LockWait lock) {
  ScoreTable::Outcome outcome;
  try {
    outcome = Table.Record(fileName(), HighScoreLockFile(data_.DataDir), lock);
  } catch (const runtime::RuntimeError& error) {
    throw runtime::RuntimeError(std::string(error.what()) + ". " + ifLost);
  }
  if (!outcome.done) return false;
  showTable();
  if (!outcome.keptAside.empty()) app().ShowMessage(outcome.keptAside + ".");
  return true;
}

void TFhighScores::recordNamedEntry() {
  if (recordEntries(kKeptForLater, kBriefWait)) return;
  retries_ = 0;
  RetryTimer.SetEnabled(true);
}

void TFhighScores::RetryTimerTimer() {
  // Stopped first: a failed write is reported once, the entry then kept for the end.
  RetryTimer.SetEnabled(false);
  ++retries_;
  if (!recordEntries(kKeptForLater, retries_ < kRetries ? kBriefWait : kLastWait))
    RetryTimer.SetEnabled(true);
}

void TFhighScores::FormCreate() {
  data_.LoadJPEGWhileShown(*this, "BGhighScores", BackImage.Picture);
  // A missing or damaged file is reported once; the table is rebuilt all the same.
  const std::exception_ptr fault = Table.Open(fileName());
  showTable();
  if (fault) std::rethrow_exception(fault);
}

void TFhighScores::FormDestroy() {
  // The table is written at the end as ever, merged with the file. Entries go in as they are
  // made, so without a failed one or a rebuilt table the file holds everything already and a
  // failure here (a read-only folder) loses nothing worth a word.
  RetryTimer.SetEnabled(false);
  // A name still being typed (the program told to end meanwhile) is taken as Enter would.
  if (EDname.Visible()) finishName();
  const bool somethingToLose = Table.Unsaved();
  try {
    recordEntries(Table.HasUnsavedEntries() ? "The new entries of this run were not kept"
                                            : "The rebuilt table was not kept",
                  kEndWait);
  } catch (const runtime::RuntimeError&) {
    if (somethingToLose) throw;
  }
  ListNames.Clear();
  ListScores.Clear();
}

void TFhighScores::CompareScores(std::int32_t Score) {
  if (!Table.Offer(Score)) return;
  CMDok.Hide();
  showTable();
  WriteName(true);
}

// The new entry stays marked until the player has seen the table once.
void TFhighScores::FormHide() {
  Table.Unmark();
  showTable();
}

void TFhighScores::WriteName(bool Start) {
  if (Start) {
    EDname.Show();
    CMDok.Hide();
    Lfinish.Show();
    // Typing replaces the offered name; Enter alone keeps it.
    SetFocus(&EDname);
    EDname.SelectAll();
    return;
  }
  finishName();
  // The entry goes into the file as soon as it has its name: a crash later loses nothing.
  if (Table.HasUnsavedEntries()) recordNamedEntry();
}

void TFhighScores::finishName() {
  EDname.Hide();
  Lfinish.Hide();
  CMDok.Show();
  if (EDname.Text().empty()) EDname.SetText("NoName");
  Table.Name(EDname.Text());
  showTable();
}

void TFhighScores::EDnameKeyPress(char& Key) {
  if (Key == 13) WriteName(false);
}

void TFhighScores::CMDokClick() {
  Hide();
}
