#include "platform/X11Framebuffer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform {

struct X11Framebuffer::State {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  SDL_Surface* surface = nullptr;
};

namespace {

bool attachFailed = false;
int noteFailure(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

// The server attaches a segment only where it shares the machine's memory: a remote display
// refuses, which is seen only after a round trip.
bool attach(Display* display, XShmSegmentInfo& segment) {
  attachFailed = false;
  XErrorHandler previous = XSetErrorHandler(noteFailure);
  const bool sent = XShmAttach(display, &segment) != 0;
  XSync(display, False);
  XSetErrorHandler(previous);
  return sent && !attachFailed;
}

}  // namespace

X11Framebuffer::X11Framebuffer(SDL_Window* window) : window_(window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (!XShmQueryExtension(display) ||
      XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0)
    return;
  const Visual* visual = attributes.visual;
  if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF)
    return;
  state_ = std::make_unique<State>();
  state_->display = display;
  state_->window = info.info.x11.window;
  state_->visual = attributes.visual;
  state_->depth = attributes.depth;
  state_->gc = XCreateGC(display, state_->window, 0, nullptr);
}

X11Framebuffer::~X11Framebuffer() {
  if (!state_) return;
  release();
  XFreeGC(state_->display, state_->gc);
}

SDL_Surface* X11Framebuffer::Surface() {
  if (!state_) return nullptr;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (state_->surface != nullptr && state_->surface->w == width && state_->surface->h == height)
    return state_->surface;
  release();
  if (make(width, height)) return state_->surface;
  // Not on this server, nor later: the window's own surface serves.
  release();
  XFreeGC(state_->display, state_->gc);
  state_.reset();
  return nullptr;
}

bool X11Framebuffer::make(int width, int height) {
  State& s = *state_;
  s.image =
      XShmCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, nullptr,
                      &s.segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (s.image == nullptr) return false;
  // Packed as a bitmap's pixels: four bytes, blue first.
  if (s.image->bits_per_pixel != 32 || s.image->byte_order != LSBFirst) return false;
  s.segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(s.image->bytes_per_line) * height,
                           IPC_CREAT | 0600);
  if (s.segment.shmid < 0) return false;
  s.segment.shmaddr = static_cast<char*>(shmat(s.segment.shmid, nullptr, 0));
  // Freed once both sides have let go of it, even if the program is killed.
  shmctl(s.segment.shmid, IPC_RMID, nullptr);
  if (s.segment.shmaddr == reinterpret_cast<char*>(-1)) {
    s.segment.shmaddr = nullptr;
    return false;
  }
  s.image->data = s.segment.shmaddr;
  s.segment.readOnly = False;
  if (!attach(s.display, s.segment)) {
    shmdt(s.segment.shmaddr);
    s.segment.shmaddr = nullptr;
    return false;
  }
  s.surface = SDL_CreateRGBSurfaceWithFormatFrom(s.image->data, width, height, 32,
                                                 s.image->bytes_per_line, SDL_PIXELFORMAT_RGB888);
  return s.surface != nullptr;
}

void X11Framebuffer::release() {
  State& s = *state_;
  if (s.surface != nullptr) SDL_FreeSurface(s.surface);
  s.surface = nullptr;
  if (s.segment.shmaddr != nullptr) {
    // The server may still be reading the last parts sent.
    XShmDetach(s.display, &s.segment);
    XSync(s.display, False);
    shmdt(s.segment.shmaddr);
    s.segment.shmaddr = nullptr;
  }
  if (s.image != nullptr) {
    s.image->data = nullptr;  // the segment's, not XDestroyImage's to free
    XDestroyImage(s.image);
  }
  s.image = nullptr;
}

void X11Framebuffer::Update(const std::vector<SDL_Rect>& parts) {
  if (!state_ || state_->image == nullptr) return;
  State& s = *state_;
  const auto put = [&](const SDL_Rect& part) {
    XShmPutImage(s.display, s.window, s.gc, s.image, part.x, part.y, part.x, part.y,
                 static_cast<unsigned>(part.w), static_cast<unsigned>(part.h), False);
  };
  if (parts.empty()) put({0, 0, s.image->width, s.image->height});
  for (const SDL_Rect& part : parts) put(part);
  // No wait for the server: the next parts are drawn a step later, and a pixel it reads
  // newer than sent is sent again with them. Nor a flush of our own: the loop flushes as it
  // looks for events before every sleep, which spares a flush's two reads of the connection.
}

}  // namespace platform
