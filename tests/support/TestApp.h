#pragma once
// A headless application for tests: manual clock, injected input, recorded messages,
// and one pinned font so that frames are the same on every machine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Headless.h"
#include "support/Files.h"

class TestApp {
 public:
  TestApp();
  platform::Application& app() { return *app_; }
  platform::HeadlessBackend& backend() { return *backend_; }

  void Click(int x, int y);
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void Key(platform::Key key);
  void Type(const std::string& text);
  // The texts of the message boxes shown so far, error reports included.
  std::vector<std::string> MessageTexts() const;

 private:
  platform::HeadlessBackend* backend_;
  std::unique_ptr<platform::Application> app_;
};
