#include "platform/Headless.h"

namespace platform {

bool HeadlessBackend::WaitEvent(Event& event, int timeoutMs) {
  if (queued.empty()) {
    if (timeoutMs > 0) now_ += static_cast<std::uint64_t>(timeoutMs);
    return false;
  }
  event = std::move(queued.front());
  queued.pop_front();
  return true;
}

void HeadlessBackend::Present(const Bitmap& frame, const std::string& caption) {
  lastFrame = frame;
  lastCaption = caption;
  ++presents;
}

void HeadlessBackend::ShowMessage(const std::string& title, const std::string& text,
                                  MessageKind kind) {
  messages.push_back({title, text, kind});
}

}  // namespace platform
