// The main routine: the data module, the windows, the message loop.
#include <cstdio>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Form.h"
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
  Program program;
  CreateProgram(app, program);
  app.Run();
  return 0;
}
