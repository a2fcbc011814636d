/*
 * Reads the arguments and exits with status 2 on a wrong command line. Otherwise it prepares the
 * console streams, carries out the one request, and returns 1 when the platform reports a stream
 * error, else the request's status.
 */
#include <cstdio>
#include <iostream>

#include "console/console_platform.h"
#include "shell/command_line.h"
#include "shell/menu_loop.h"

int main(int argc, char *argv[]) {
  const CommandLine command = readCommandLine(argc, argv);
  if (command.request == Request::Wrong) {
    // The usage error is written before the streams are prepared, so no colour setup happens for
    // it.
    std::fprintf(stderr, "vellumorascopia: %s\n", command.problem.c_str());
    return 2;
  }
  platformPrepareStreams(command.colour);
  int status = 0;
  switch (command.request) {
  case Request::Menu:
    status = runMenu();
    break;
  case Request::Entry:
    drawEntry(command.entry);
    break;
  case Request::Random:
    drawEntry(randomEntry(freshSeed()));
    break;
  case Request::List:
    listEntries();
    break;
  case Request::Help:
    std::cout << usageText();
    break;
  case Request::Version:
    std::cout << "vellumorascopia " VELLUM_VERSION "\n";
    break;
  case Request::Wrong:
    break;
  }
  platformEnd();
  std::cout.flush();
  // Lost output or a failed read is never success.
  if (const char *error = platformStreamError()) {
    std::fprintf(stderr, "vellumorascopia: %s\n", error);
    return 1;
  }
  return status;
}
