#ifndef VELLUM_SHELL_COMMAND_LINE_H
#define VELLUM_SHELL_COMMAND_LINE_H

// What the command line asks for.
enum class Request {
  Menu,    // no argument: the menu session
  Entry,   // one entry's pictures, then the end
  List,    // --list
  Help,    // --help, -h
  Version, // --version, -V
  Wrong,   // anything else: a usage error
};

struct CommandLine {
  Request request;
  int entry;           // for Request::Entry, 1 to 24
  const char *problem; // for Request::Wrong, what is wrong, in a few words
  const char *word;    // for Request::Wrong, the argument it is about
};

CommandLine readCommandLine(int argc, const char *const argv[]);

// The text of --help.
extern const char kUsage[];

#endif
