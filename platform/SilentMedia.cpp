// Media for a machine without sound: files open and play as on a device, and nothing sounds.
#include "platform/Media.h"

namespace platform {

namespace {

class SilentTrack : public MediaTrack {
 public:
  void Play(bool) override { playing_ = true; }
  void Pause() override { playing_ = false; }
  bool Playing() const override { return playing_; }

 private:
  bool playing_ = false;
};

class SilentMediaBackend : public MediaBackend {
 public:
  // A silent piece never ends, so its end report is not kept.
  std::unique_ptr<MediaTrack> Open(const std::string& path, std::function<void()>) override {
    RequireMediaFile(path);
    return std::make_unique<SilentTrack>();
  }
};

}  // namespace

std::unique_ptr<MediaBackend> MakeSilentMediaBackend() {
  return std::make_unique<SilentMediaBackend>();
}

}  // namespace platform
