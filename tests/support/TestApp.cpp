/*
 * Turns test input into events dispatched to a headless application, pinning the test fonts before
 * the application is built and reading shown message boxes back from the backend.
 */
#include "support/TestApp.h"

#include "platform/Font.h"
#include "shell/Program.h"

TestApp::TestApp() {
  platform::PinFontFiles(kTestFont, kTestFallbackFont);
  auto backend = std::make_unique<platform::HeadlessBackend>();
  // Take the raw pointer before the move, because the application then owns the backend, so
  // `backend_` stays valid only as long as `app_` lives.
  backend_ = backend.get();
  app_ = std::make_unique<platform::Application>(std::move(backend), kProgramTitle);
}

void TestApp::MouseDown(int x, int y) {
  app_->Dispatch({.type = platform::EventType::MouseDown, .pos = {x, y}});
}

// A click is a press followed by a release at the same point, with no move between.
void TestApp::Click(int x, int y) {
  MouseDown(x, y);
  app_->Dispatch({.type = platform::EventType::MouseUp, .pos = {x, y}});
}

void TestApp::MouseMove(int x, int y) {
  app_->Dispatch({.type = platform::EventType::MouseMove, .pos = {x, y}});
}

void TestApp::Key(platform::Key key) {
  app_->Dispatch({.type = platform::EventType::KeyDown, .key = key});
}

void TestApp::Letter(char letter) {
  app_->Dispatch(
      {.type = platform::EventType::KeyDown, .key = platform::Key::Character, .character = letter});
}

void TestApp::Type(const std::string& text) {
  app_->Dispatch({.type = platform::EventType::TextInput, .text = text});
}

std::vector<std::string> TestApp::MessageTexts() const {
  std::vector<std::string> texts;
  // Texts come in the order the backend recorded the messages.
  for (const auto& message : backend_->messages) texts.push_back(message.text);
  return texts;
}
