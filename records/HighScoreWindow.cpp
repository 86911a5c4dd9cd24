#include "records/HighScoreWindow.h"

#include <exception>

#include "rules/DataFolder.h"
#include "rules/ScoreTable.h"
#include "services/DataModule.h"

TFhighScores::TFhighScores(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"), data_(data) {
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
  // Once the name is in, Enter or Escape leaves as Ok does; while naming Ok is hidden and
  // the keys are the name box's.
  DefaultButton = &CMDok;
  CancelButton = &CMDok;
}

std::string TFhighScores::fileName() const {
  return HighScoreFile(data_.DataDir);
}

void TFhighScores::recordEntries(const std::string& ifLost) {
  try {
    ScoreLists written = RecordEntries(fileName(), HighScoreLockFile(data_.DataDir), unsaved_,
                                       {ListNames.Items(), ListScores.Items()});
    unsaved_.clear();
    rebuilt_ = false;
    // What other programs on this folder entered shows too, and a marked entry stays marked
    // where the merge put it.
    const int marked = ListNames.ItemIndex();
    const std::string markedName = marked >= 0 ? ListNames.Item(marked) : "";
    const std::string markedScore = marked >= 0 ? ListScores.Item(marked) : "";
    ListNames.SetItems(std::move(written.names));
    ListScores.SetItems(std::move(written.scores));
    if (marked >= 0) highlight(rowOf(markedName, markedScore));
  } catch (const runtime::RuntimeError& error) {
    throw runtime::RuntimeError(std::string(error.what()) + ". " + ifLost);
  }
}

void TFhighScores::FormCreate() {
  data_.LoadJPEGWhileShown(*this, "BGhighScores", BackImage.Picture);
  ScoreLists table;
  std::exception_ptr unreadable;
  try {
    table = ReadScoreFile(fileName());
  } catch (const runtime::InOutError&) {
    unreadable = std::current_exception();
  }
  // A missing or damaged file is reported once, and the table rebuilt to ten well-formed
  // places, so that later wins still enter and the file written at the end is whole.
  const auto badScore = RebuildScoreLists(table);
  ListNames.SetItems(std::move(table.names));
  ListScores.SetItems(std::move(table.scores));
  rebuilt_ = unreadable || badScore;
  if (unreadable) std::rethrow_exception(unreadable);
  if (badScore) throw *badScore;
}

void TFhighScores::FormDestroy() {
  // The table is written at the end as ever, merged with the file. Entries go in as they are
  // made, so without a failed one or a rebuilt table the file holds everything already and a
  // failure here (a read-only folder) loses nothing worth a word.
  const bool somethingToLose = !unsaved_.empty() || rebuilt_;
  try {
    recordEntries(unsaved_.empty() ? "The rebuilt table was not kept"
                                   : "The new entries of this run were not kept");
  } catch (const runtime::RuntimeError&) {
    if (somethingToLose) throw;
  }
  ListNames.Clear();
  ListScores.Clear();
}

void TFhighScores::CompareScores(std::int32_t Score) {
  ScoreLists table{ListNames.Items(), ListScores.Items()};
  const auto place = FindPlace(table.scores, Score);
  if (!place) return;
  Unit.NewPlace = *place;
  CMDok.Hide();
  InsertScore(table, *place, Score);
  unsaved_.push_back({"", Score});
  ListNames.SetItems(std::move(table.names));
  ListScores.SetItems(std::move(table.scores));
  highlight(*place);
  WriteName(true);
}

int TFhighScores::rowOf(const std::string& name, const std::string& score) const {
  for (int row = 0; row < ListNames.Count(); ++row)
    if (ListNames.Item(row) == name && ListScores.Item(row) == score) return row;
  return -1;
}

void TFhighScores::highlight(int place) {
  for (platform::ListBox* list : {&ListPlaces, &ListNames, &ListScores})
    list->SetItemIndex(place < list->Count() ? place : -1);
}

// The new entry stays marked until the player has seen the table once.
void TFhighScores::FormHide() {
  highlight(-1);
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
  EDname.Hide();
  Lfinish.Hide();
  CMDok.Show();
  if (EDname.Text().empty()) EDname.SetText("NoName");
  if (ListNames.Item(Unit.NewPlace).empty()) ListNames.SetItem(Unit.NewPlace, EDname.Text());
  // The entry goes into the file as soon as it has its name: a crash later loses nothing.
  if (unsaved_.empty()) return;
  unsaved_.back().name = ListNames.Item(Unit.NewPlace);
  recordEntries("Your entry is kept until the game ends");
}

void TFhighScores::EDnameKeyPress(char& Key) {
  if (Key == 13) WriteName(false);
}

void TFhighScores::CMDokClick() {
  Hide();
}
