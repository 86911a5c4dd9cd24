// Launches a program and tells how long its first drawn frame took to reach the screen:
// rows of the root window's pixels are read every millisecond until they show at least three
// colours (a black screen is one, a freshly mapped empty window two). Prints the seconds
// and the program's process id, then leaves the program running.
// Usage: quorvel_first_frame_probe TIMEOUT_SECONDS COMMAND [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Reads rows of one pixel spread over the screen, not the whole screen: a full read of a
// large screen takes the X server longer than a program's frame, and would hold it up.
bool showsAFrame(Display* display, Window root, int width, int height) {
  constexpr int kRows = 24;
  std::vector<unsigned long> seen;
  for (int row = 0; row < kRows && seen.size() < 3; ++row) {
    const int y = height * (2 * row + 1) / (2 * kRows);
    XImage* image =
        XGetImage(display, root, 0, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    for (int x = 0; x < width && seen.size() < 3; x += 4) {
      const unsigned long pixel = XGetPixel(image, x, 0);
      bool known = false;
      for (unsigned long colour : seen) known = known || colour == pixel;
      if (!known) seen.push_back(pixel);
    }
    XDestroyImage(image);
  }
  return seen.size() >= 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TIMEOUT_SECONDS COMMAND [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  const auto timeout = std::chrono::duration<double>(std::atof(argv[1]));

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }
  while (std::chrono::steady_clock::now() - start < timeout) {
    if (showsAFrame(display, root, attributes.width, attributes.height)) {
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      std::printf("%.3f %d\n", took.count(), static_cast<int>(child));
      return 0;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "%s ended before drawing\n", argv[2]);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::printf("timeout %d\n", static_cast<int>(child));
  return 1;
}
