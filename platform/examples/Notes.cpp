// A program on the window framework alone: notes typed into a box and kept in a list. Enter
// adds the typed line, Delete removes the chosen note, F2 clears them all, F1 tells what the
// program is, Escape ends.
// The notes are printed as the window closes. With --headless it plays a short session
// without a screen, through the same loop.
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/BasicControls.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "platform/ListBox.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/Timer.h"
#include "runtime/Errors.h"

using namespace platform;

// This program brings no pictures of its own.
std::span<const ResourceEntry> platform::EmbeddedResources() {
  return {};
}

namespace {

class NotesForm : public Form {
 public:
  NotesForm(Application& app, std::vector<std::string>& kept)
      : Form(app, "Notes"), kept_(kept), menu_(*this) {
    auto& notes = menu_.Add("&Notes");
    notes.Add("&Clear all", Key::F2).OnClick = [this] {
      List.Clear();
      tell("Cleared.");
    };
    notes.Add("-");
    notes.Add("E&xit").OnClick = [this] { this->app().Halt(); };
    menu_.Add("&Help").Add("&About", Key::F1).OnClick = [this] {
      this->app().ShowMessage(
          "An example program of the window framework: notes typed into a box and kept in a list.");
    };
    SetMenu(&menu_);
    Entry.OnKeyPress = [this](char& key) {
      if (key != '\r') return;
      key = 0;
      if (Entry.Text().empty()) return;
      List.Add(Entry.Text());
      tell("Added " + Entry.Text() + ".");
      Entry.SetText("");
    };
    // A note on what happened fades after a while.
    quiet_.OnTimer = [this] {
      quiet_.SetEnabled(false);
      Status.SetCaption("");
    };
    TabOrder = {&Entry, &List};
  }

  Label Heading{this, {20, 30, 760, 20}, "Type a note and press Enter."};
  Edit Entry{this, {20, 56, 760, 24}};
  ListBox List{this, {20, 92, 760, 440}};
  Label Status{this, {20, 548, 760, 20}};

 protected:
  void FormCreate() override { SetFocus(&Entry); }
  void FormDestroy() override { kept_ = List.Items(); }
  bool FormKeyDown(const Event& key) override {
    if (key.key == Key::Escape) {
      app().Halt();
      return true;
    }
    if (key.key == Key::Delete && Focused() == &List && List.ItemIndex() >= 0) {
      std::vector<std::string> notes = List.Items();
      const std::string removed = notes[static_cast<std::size_t>(List.ItemIndex())];
      notes.erase(notes.begin() + List.ItemIndex());
      List.SetItems(std::move(notes));
      tell("Removed " + removed + ".");
      return true;
    }
    return false;
  }

 private:
  void tell(std::string text) {
    Status.SetCaption(std::move(text));
    quiet_.SetEnabled(false);
    quiet_.SetEnabled(true);
  }

  std::vector<std::string>& kept_;
  MenuBar menu_;
  Timer quiet_{app(), 2000};
};

// Three notes typed, the second clicked and deleted, the about box opened, then the window
// closed.
void playSession(HeadlessBackend& screen, const NotesForm& form) {
  for (const char* note : {"milk", "bread", "eggs"}) {
    screen.queued.push_back({.type = EventType::TextInput, .text = note});
    screen.queued.push_back({.type = EventType::KeyDown, .key = Key::Enter});
  }
  const Point list = form.List.WindowOrigin();
  const Point second{list.x + 10, list.y + form.List.ItemHeight() * 3 / 2};
  screen.queued.push_back({.type = EventType::MouseDown, .pos = second});
  screen.queued.push_back({.type = EventType::MouseUp, .pos = second});
  screen.queued.push_back({.type = EventType::KeyDown, .key = Key::Delete});
  screen.queued.push_back({.type = EventType::KeyDown, .key = Key::F1});
  screen.queued.push_back({.type = EventType::Quit});
}

}  // namespace

int main(int argc, char** argv) {
  const bool headless = argc == 2 && std::string(argv[1]) == "--headless";
  if (argc > 1 && !headless) {
    std::cerr << "usage: platform_notes [--headless]\n";
    return 2;
  }
  std::unique_ptr<Backend> backend;
  HeadlessBackend* screen = nullptr;
  try {
    if (headless) {
      auto recorded = std::make_unique<HeadlessBackend>();
      screen = recorded.get();
      backend = std::move(recorded);
    } else {
      backend = MakeSdlBackend("Notes", Form::kWidth, Form::kHeight, {.window = true});
    }
  } catch (const runtime::RuntimeError& error) {
    std::cerr << error.what() << ".\n";
    return 1;
  }
  std::vector<std::string> kept;
  {
    Application app(std::move(backend), "Notes");
    auto& form = app.Create<NotesForm>(kept);
    if (screen != nullptr) playSession(*screen, form);
    app.Run();
    if (app.ExitCode() != 0) return app.ExitCode();
  }
  std::cout << kept.size() << " notes:";
  for (const auto& note : kept) std::cout << ' ' << note;
  std::cout << '\n';
  return 0;
}
