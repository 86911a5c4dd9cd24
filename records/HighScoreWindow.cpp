#include "records/HighScoreWindow.h"

#include <exception>

#include "rules/ScoreTable.h"
#include "services/DataFolder.h"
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

void TFhighScores::FormCreate() {
  data_.LoadJPEGWhileShown(*this, "BGhighScores", BackImage.Picture);
  ScoreLists table;
  std::exception_ptr unreadable;
  try {
    table = ReadScoreFile(fileName());
  } catch (const platform::InOutError&) {
    unreadable = std::current_exception();
  }
  // A missing or damaged file is reported once, and the table rebuilt to ten well-formed
  // places, so that later wins still enter and the file written at the end is whole.
  const auto badScore = RebuildScoreLists(table);
  ListNames.SetItems(std::move(table.names));
  ListScores.SetItems(std::move(table.scores));
  if (unreadable) std::rethrow_exception(unreadable);
  if (badScore) throw *badScore;
}

void TFhighScores::FormDestroy() {
  WriteScoreFile(fileName(), {ListNames.Items(), ListScores.Items()});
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
  ListNames.SetItems(std::move(table.names));
  ListScores.SetItems(std::move(table.scores));
  highlight(*place);
  WriteName(true);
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
}

void TFhighScores::EDnameKeyPress(char& Key) {
  if (Key == 13) WriteName(false);
}

void TFhighScores::CMDokClick() {
  Hide();
}
