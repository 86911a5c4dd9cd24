// The main routine: the data module, the windows, the message loop.
#include <malloc.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Media.h"
#include "runtime/Errors.h"
#include "shell/Program.h"

namespace {
// The terminal that started the game closing (SIGHUP) ends it as SIGTERM does: the signal is
// passed on as SIGTERM, to the handler the back end set for it (SDL's takes only SIGTERM and
// SIGINT for a quit), so the windows are destroyed and keep what they hold. A hangup ignored
// on purpose (nohup) stays ignored.
extern "C" void terminateOnHangup(int) {
  raise(SIGTERM);
}

void endOnHangupAsOnTerminate() {
  struct sigaction hangup {};
  if (sigaction(SIGHUP, nullptr, &hangup) != 0 || hangup.sa_handler == SIG_IGN) return;
  hangup.sa_handler = terminateOnHangup;
  sigemptyset(&hangup.sa_mask);
  hangup.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &hangup, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
  // Pictures of 1 MiB and more get pages of their own, which go back to the system when a
  // window releases them; by default the allocator raises this bound after the first such
  // release and keeps later ones in its heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // The one option: play in an ordinary window instead of the whole screen.
  platform::ScreenSettings screen;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) != "--window") {
      std::fprintf(stderr, "usage: quorvel [--window]\n");
      return 2;
    }
    screen.window = true;
  }
  std::unique_ptr<platform::Backend> backend;
  try {
    backend = platform::MakeSdlBackend(kProgramTitle, platform::Form::kWidth,
                                       platform::Form::kHeight, screen);
  } catch (const runtime::RuntimeError& error) {
    std::fprintf(stderr, "%s.\n", error.what());
    return 1;
  }
  endOnHangupAsOnTerminate();
  platform::Application app(std::move(backend), kProgramTitle);
  try {
    app.SetMedia(platform::MakeMixerBackend());
  } catch (const runtime::RuntimeError& error) {
    std::fprintf(stderr, "%s plays without sound: %s.\n", kProgramTitle, error.what());
  }
  Program program;
  // An error that no handler reports (a frame drawn without a usable font) ends the program
  // with a word, never an abort; the windows are still destroyed, writing what they keep.
  try {
    CreateProgram(app, program);
    app.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s ends: %s.\n", kProgramTitle, error.what());
    return 1;
  }
  return app.ExitCode();
}
