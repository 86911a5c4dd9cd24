// The main routine: the data module, the windows, the message loop.
#include <cstdio>
#include <string>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Media.h"
#include "shell/Program.h"

int main() {
  std::unique_ptr<platform::Backend> backend;
  try {
    backend = platform::MakeSdlBackend(platform::Form::kWidth, platform::Form::kHeight);
  } catch (const platform::RuntimeError& error) {
    std::fprintf(stderr, "%s.\n", error.what());
    return 1;
  }
  platform::Application app(std::move(backend));
  std::string reason;
  if (auto media = platform::MakeMixerBackend(reason)) {
    app.SetMedia(std::move(media));
  } else {
    std::fprintf(stderr, "Quorvel plays without sound: %s.\n", reason.c_str());
  }
  Program program;
  CreateProgram(app, program);
  app.Run();
  return 0;
}
