/*
 * Each fixture copies the shipped data folder into its own temporary folder and gives the
 * application a headless media backend, keeping a pointer to it so tests can inspect sound. The
 * program's windows are created only when StartProgram is called, which lets a test swap the
 * display or the data first.
 */
#include "support/ScreensFixture.h"

#include <filesystem>

ScreensFixture::ScreensFixture() {
  std::filesystem::copy(QUORVEL_SOURCE_DIR "/data", dir.path(),
                        std::filesystem::copy_options::recursive);
  auto sounds = std::make_unique<platform::HeadlessMediaBackend>();
  // The raw pointer is taken before ownership moves to the application, which keeps the backend
  // alive for the fixture's life.
  media = sounds.get();
  t.app().SetMedia(std::move(sounds));
}

void ScreensFixture::StartProgram() {
  CreateProgram(t.app(), program);
  t.app().Start();
}

platform::FakeDisplay& ScreensFixture::UseSwitchableDisplay() {
  const std::vector<platform::DisplayMode> modes{{800, 600, 32}, {1024, 768, 32}};
  auto display = std::make_unique<platform::FakeDisplay>(modes, modes[1]);
  auto& fake = *display;
  t.app().SetDisplay(std::move(display));
  return fake;
}

void ScreensFixture::ClickItem(int item) {
  // Item n's centre: item 1 is at y 201 and item 3 at 171 + 148 + 30 = 349.
  const int y = 171 + 74 * (item - 1) + 30;
  t.MouseMove(400, y);
  t.Click(400, y);
}
