#ifndef VELLUM_SHELL_COMMAND_LINE_H
#define VELLUM_SHELL_COMMAND_LINE_H

#include <cstdint>
#include <string>

#include "console/console_platform.h"

// What the command line asks for.
enum class Request {
  Menu,    // no entry and no other request: the menu session
  Entry,   // one entry's pictures, then the end
  Random,  // --random, -r: one entry chosen at random, then the end
  List,    // --list
  Help,    // --help, -h
  Version, // --version, -V
  Wrong,   // anything else: a usage error
};

struct CommandLine {
  Request request = Request::Menu;
  int entry = 0; // for Request::Entry, 1 to the last entry
  ColourWish colour = ColourWish::Auto;
  // For Request::Wrong, the one line to show after "vellumorascopia: ",
  // with the argument it is about quoted and escaped.
  std::string problem;
};

// Options and at most one request, in any order; a later --color wins.
CommandLine readCommandLine(int argc, const char *const argv[]);

// An argument as a message shows it: control characters, backslashes and
// bytes that are no UTF-8 character written as C escapes ("\033", "\a"),
// so that a terminal shows them instead of obeying them.
std::string escapedArgument(const char *argument);

// The entry --random draws for a seed: any but the last (the exit), each
// as likely.
int randomEntry(std::uint32_t seed);

// A seed that differs from run to run.
std::uint32_t freshSeed();

// The text of --help.
std::string usageText();

#endif
