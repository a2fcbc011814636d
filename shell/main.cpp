#include <cstdio>
#include <iostream>

#include "console/console_platform.h"
#include "shell/menu_loop.h"

int main(int /*argc*/, char * /*argv*/[]) {
  platformPrepareStreams();
  const int status = runMenu();
  platformEnd();
  std::cout.flush();
  // Lost output or a failed read is never success.
  if (const char *error = platformStreamError()) {
    std::fprintf(stderr, "vellumorascopia: %s\n", error);
    return 1;
  }
  return status;
}
