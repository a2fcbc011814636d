// The command line: what each argument asks for, and what is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

CommandLine read(const std::vector<const char *> &arguments) {
  std::vector<const char *> argv = {"vellumorascopia"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return readCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, EachArgumentAsksForItsRequest) {
  struct Case {
    std::vector<const char *> arguments;
    Request request;
    int entry;
  };
  const Case cases[] = {
      {{}, Request::Menu, 0},           {{"9"}, Request::Entry, 9},       {{"1"}, Request::Entry, 1},
      {{"24"}, Request::Entry, 24},     {{"007"}, Request::Entry, 7},     {{"--list"}, Request::List, 0},
      {{"--help"}, Request::Help, 0},   {{"-h"}, Request::Help, 0},       {{"--version"}, Request::Version, 0},
      {{"-V"}, Request::Version, 0},
  };
  for (const Case &c : cases) {
    const CommandLine command = read(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(command.request, c.request) << shown;
    if (c.request == Request::Entry) {
      EXPECT_EQ(command.entry, c.entry) << shown;
    }
  }
}

TEST(CommandLine, AnythingElseIsAUsageErrorNamingTheArgument) {
  struct Case {
    std::vector<const char *> arguments;
    const char *word;
  };
  const Case cases[] = {
      {{"0"}, "0"},           {{"25"}, "25"},         {{"99999999999999999999"}, "99999999999999999999"},
      {{"-3"}, "-3"},         {{"+9"}, "+9"},          {{"9x"}, "9x"},
      {{"abc"}, "abc"},       {{""}, ""},              {{" 9"}, " 9"},
      {{"--foo"}, "--foo"},   {{"-x"}, "-x"},          {{"--List"}, "--List"},
      {{"9", "x"}, "x"},      {{"--list", "9"}, "9"},
  };
  for (const Case &c : cases) {
    const CommandLine command = read(c.arguments);
    EXPECT_EQ(command.request, Request::Wrong) << c.word;
    ASSERT_NE(command.word, nullptr);
    EXPECT_EQ(std::string(command.word), c.word);
    ASSERT_NE(command.problem, nullptr);
    EXPECT_NE(std::string(command.problem), "");
  }
}

TEST(CommandLine, HelpNamesEveryOptionAndTheExitStatuses) {
  const std::string usage = kUsage;
  for (const char *part : {"ENTRY", "--list", "--help", "-h", "--version", "-V", "Exit status", "0", "1", "2"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
}

} // namespace
