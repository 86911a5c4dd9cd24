#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Application.h"
#include "platform/BasicControls.h"
#include "platform/Headless.h"

namespace {

using platform::Bitmap;
using platform::Color;

constexpr Color kBorder{1, 2, 3};

// A window surface with the frame's area in the middle: rows longer than the frame's, and
// borders around it that only the window may draw.
struct Surface {
  static constexpr int kBorderPixels = 7;
  Surface(int frameWidth, int frameHeight)
      : pitch(frameWidth + 2 * kBorderPixels + 3),
        rows(frameHeight + 2 * kBorderPixels),
        pixels(static_cast<std::size_t>(pitch) * rows, Bitmap::Pack(kBorder)) {}
  std::uint32_t* area() { return pixels.data() + kBorderPixels * pitch + kBorderPixels; }
  // Whether every pixel outside the frame's area still holds the border's colour.
  bool BordersUntouched(int frameWidth, int frameHeight) const {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < pitch; ++x) {
        const bool inside = x >= kBorderPixels && x < kBorderPixels + frameWidth &&
                            y >= kBorderPixels && y < kBorderPixels + frameHeight;
        if (!inside && pixels[static_cast<std::size_t>(y) * pitch + x] != Bitmap::Pack(kBorder))
          return false;
      }
    return true;
  }
  int pitch, rows;
  std::vector<std::uint32_t> pixels;
};

// Lends its surface as the canvas, as the window does where it shows frames pixel for pixel.
class CanvasBackend : public platform::HeadlessBackend {
 public:
  Canvas WindowCanvas(int width, int height) override {
    const bool renewed = !canvas.Viewing() || canvas.Row(0) != surface->area();
    if (renewed) canvas.View(surface->area(), surface->pitch, width, height);
    return {&canvas, renewed};
  }
  std::unique_ptr<Surface> surface;
  Bitmap canvas;
};

class Scene : public platform::Form {
 public:
  explicit Scene(platform::Application& app) : Form(app) {
    BackColor = {0, 0, 128};
    patch.BackColor = {200, 0, 0};
    // Finer than a point of the plane, so that a wrong row pitch shows.
    picture.Picture.SetSize(20, 10, {0, 120, 0});
    for (int x = 0; x < picture.Picture.pixelWidth(); x += 3)
      picture.Picture.FillPixels({x, x % 7, 1, 5}, {255, 255, 0});
  }
  platform::Panel patch{this, {100, 100, 50, 40}};
  platform::Image picture{this, {300, 250, 20, 10}};
};

// What the window shows after each present: the frame of its canvas, compared with one
// composed apart into pixels of its own.
testing::AssertionResult ShowsTheFrame(platform::Application& app, const Bitmap& canvas) {
  const Bitmap own = app.Frame();
  if (own.pixelWidth() != canvas.pixelWidth() || own.pixelHeight() != canvas.pixelHeight())
    return testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < own.pixelHeight(); ++y)
    for (int x = 0; x < own.pixelWidth(); ++x)
      if (own.Row(y)[x] != canvas.Row(y)[x])
        return testing::AssertionFailure() << "pixel " << x << ", " << y << " differs";
  return testing::AssertionSuccess();
}

TEST(WindowCanvas, FramesComposedInTheWindowsPixelsMatchOwnedOnesAndLeaveTheBorders) {
  platform::SetDrawingScale(2);
  auto owned = std::make_unique<CanvasBackend>();
  CanvasBackend& backend = *owned;
  const int width = 1600, height = 1200;
  backend.surface = std::make_unique<Surface>(width, height);
  platform::Application app(std::move(owned), "Test");
  auto& scene = app.Create<Scene>();
  app.Start();
  EXPECT_EQ(&backend.canvas.Row(0)[0], backend.surface->area());
  EXPECT_TRUE(ShowsTheFrame(app, backend.canvas));
  EXPECT_TRUE(backend.surface->BordersUntouched(width, height));

  // A part composed again, in place.
  scene.patch.BackColor = {0, 200, 200};
  scene.patch.Invalidate();
  app.PresentIfDirty();
  EXPECT_FALSE(backend.lastChanged.empty());
  EXPECT_EQ(backend.lastFrame.Pixel(120, 120), (Color{0, 200, 200}));
  EXPECT_TRUE(ShowsTheFrame(app, backend.canvas));
  EXPECT_TRUE(backend.surface->BordersUntouched(width, height));

  // A new surface holds nothing of the last frame: the next present composes all of it.
  backend.surface = std::make_unique<Surface>(width, height);
  scene.patch.BackColor = {200, 200, 0};
  scene.patch.Invalidate();
  app.PresentIfDirty();
  EXPECT_TRUE(backend.lastChanged.empty());
  EXPECT_TRUE(ShowsTheFrame(app, backend.canvas));
  EXPECT_TRUE(backend.surface->BordersUntouched(width, height));
  platform::SetDrawingScale(1);
}

}  // namespace
