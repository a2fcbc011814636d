#include "console/console_platform.h"
#include "shell/menu_loop.h"

int main(int /*argc*/, char * /*argv*/[]) {
  platformPrepareOutput();
  return runMenu();
}
