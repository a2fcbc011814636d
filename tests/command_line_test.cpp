// The command line: what each argument asks for, and what is refused.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/menu_entries.h"

namespace {

CommandLine read(const std::vector<const char *> &arguments) {
  std::vector<const char *> argv = {"vellumorascopia"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return readCommandLine(static_cast<int>(argv.size()), argv.data());
}

std::string shown(const std::vector<const char *> &arguments) {
  std::string text;
  for (const char *argument : arguments) {
    text += std::string(text.empty() ? "" : " ") + "[" + argument + "]";
  }
  return text.empty() ? "(none)" : text;
}

TEST(CommandLine, EachArgumentAsksForItsRequest) {
  struct Case {
    std::vector<const char *> arguments;
    Request request;
    int entry;
    ColourWish colour;
  };
  const auto Auto = ColourWish::Auto, Always = ColourWish::Always, Never = ColourWish::Never;
  const Case cases[] = {
      {{}, Request::Menu, 0, Auto},
      {{"9"}, Request::Entry, 9, Auto},
      {{"1"}, Request::Entry, 1, Auto},
      {{"24"}, Request::Entry, 24, Auto},
      {{"007"}, Request::Entry, 7, Auto},
      // As at the menu's prompt.
      {{"+3"}, Request::Entry, 3, Auto},
      {{"+024"}, Request::Entry, 24, Auto},
      {{"--random"}, Request::Random, 0, Auto},
      {{"-r"}, Request::Random, 0, Auto},
      {{"--list"}, Request::List, 0, Auto},
      {{"--help"}, Request::Help, 0, Auto},
      {{"-h"}, Request::Help, 0, Auto},
      {{"--version"}, Request::Version, 0, Auto},
      {{"-V"}, Request::Version, 0, Auto},
      {{"--color=always"}, Request::Menu, 0, Always},
      {{"--color=never"}, Request::Menu, 0, Never},
      {{"--color=auto"}, Request::Menu, 0, Auto},
      {{"--colour=never"}, Request::Menu, 0, Never},
      {{"--color"}, Request::Menu, 0, Always},
      {{"--colour"}, Request::Menu, 0, Always},
      {{"--color=always", "16"}, Request::Entry, 16, Always},
      {{"16", "--color=never"}, Request::Entry, 16, Never},
      {{"-r", "--color=always"}, Request::Random, 0, Always},
      {{"--color=never", "--list"}, Request::List, 0, Never},
      // The last one wins, as with GNU tools.
      {{"--color=never", "--color=always", "horse"}, Request::Entry, 3, Always},
      {{"--color", "--color=auto"}, Request::Menu, 0, Auto},
  };
  for (const Case &c : cases) {
    const CommandLine command = read(c.arguments);
    EXPECT_EQ(command.request, c.request) << shown(c.arguments) << ": " << command.problem;
    EXPECT_EQ(command.entry, c.entry) << shown(c.arguments);
    EXPECT_EQ(command.colour, c.colour) << shown(c.arguments);
  }
}

// Names: the label, whatever the case and without blanks, ' and &; an exact
// label before the start of a word; the start of a word only when one entry
// has it.
TEST(CommandLine, NamesResolveToOneEntryOrSayWhy) {
  struct Case {
    const char *name;
    int entry;           // 0: refused
    const char *problem; // when refused
  };
  const Case cases[] = {
      // Exact labels.
      {"horse", 3, ""},
      {"Girl's Face", 12, ""},
      {"girl", 13, ""},
      {"GIRL", 13, ""},
      {"exit", 24, ""},
      {"Mouse & Lion", 6, ""},
      {"520中国", 1, ""},
      // Blanks, ' and & do not count, case does not matter.
      {"girls face", 12, ""},
      {"GirlsFace", 12, ""},
      {"mouse&lion", 6, ""},
      {"  church  temple ", 21, ""},
      {"white house", 20, ""},
      // The start of a word of one label.
      {"squid", 23, ""},
      {"lion", 6, ""},
      {"temple", 21, ""},
      {"face", 12, ""},
      {"Pin", 15, ""},
      {"house", 20, ""},
      {"church t", 21, ""},
      {"girl's f", 12, ""},
      {"中国", 1, ""},
      {"e", 24, ""},
      // Starts of words of several labels.
      {"c", 0, "'c' could be Cupid, Couple, Cars, Church & Temple"},
      {"gir", 0, "'gir' could be Girl's Face, Girl"},
      {"BO", 0, "'BO' could be Boy, Boat, Book"},
      // No label has it, or not at the start of a word.
      {"dragon", 0, "'dragon': no such entry; try 'vellumorascopia --list'"},
      {"orse", 0, "'orse': no such entry; try 'vellumorascopia --list'"},
      {"horses", 0, "'horses': no such entry; try 'vellumorascopia --list'"},
      {"ion", 0, "'ion': no such entry; try 'vellumorascopia --list'"},
      {"'", 0, "''': no such entry; try 'vellumorascopia --list'"},
      {" & ", 0, "' & ': no such entry; try 'vellumorascopia --list'"},
      // A blank in front of a number makes no name of it ("5" starts "520").
      {" 5", 0, "' 5': no such entry; try 'vellumorascopia --list'"},
  };
  for (const Case &c : cases) {
    const CommandLine command = read({c.name});
    if (c.entry != 0) {
      EXPECT_EQ(command.request, Request::Entry) << c.name << ": " << command.problem;
      EXPECT_EQ(command.entry, c.entry) << c.name;
    } else {
      EXPECT_EQ(command.request, Request::Wrong) << c.name << " gave entry " << command.entry;
      EXPECT_EQ(command.problem, c.problem) << c.name;
    }
  }
}

TEST(CommandLine, AnythingElseIsAUsageErrorSayingWhatIsWrongWithWhichArgument) {
  struct Case {
    std::vector<const char *> arguments;
    const char *problem;
  };
  const Case cases[] = {
      {{"0"}, "'0': no such entry; the entries are 1 to 24"},
      {{"25"}, "'25': no such entry; the entries are 1 to 24"},
      {{"99999999999999999999"}, "'99999999999999999999': no such entry; the entries are 1 to 24"},
      {{"-3"}, "'-3': no such entry; the entries are 1 to 24"},
      {{"+0"}, "'+0': no such entry; the entries are 1 to 24"},
      // Only a plain entry number, as at the prompt.
      {{"++3"}, "'++3': no such entry; try 'vellumorascopia --list'"},
      {{"+ 3"}, "'+ 3': no such entry; try 'vellumorascopia --list'"},
      {{"+"}, "'+': no such entry; try 'vellumorascopia --list'"},
      {{"3+"}, "'3+': no such entry; try 'vellumorascopia --list'"},
      {{"9x"}, "'9x': no such entry; try 'vellumorascopia --list'"},
      {{""}, "'': no such entry; try 'vellumorascopia --list'"},
      {{" 9"}, "' 9': no such entry; try 'vellumorascopia --list'"},
      {{"-"}, "'-': no such entry; try 'vellumorascopia --list'"},
      {{"--foo"}, "'--foo': unknown option; try 'vellumorascopia --help'"},
      {{"-x"}, "'-x': unknown option; try 'vellumorascopia --help'"},
      {{"--List"}, "'--List': unknown option; try 'vellumorascopia --help'"},
      {{"-rV"}, "'-rV': unknown option; try 'vellumorascopia --help'"},
      {{"--color=yes"}, "'--color=yes': WHEN is auto, always or never"},
      {{"--colour="}, "'--colour=': WHEN is auto, always or never"},
      {{"--color", "always"}, "'always': no such entry; try 'vellumorascopia --list'"},
      {{"--colors"}, "'--colors': unknown option; try 'vellumorascopia --help'"},
      {{"9", "x"}, "'x': no such entry; try 'vellumorascopia --list'"},
      {{"9", "10"}, "'10': one entry, --random, --list, --help or --version at a time"},
      {{"--list", "9"}, "'9': one entry, --random, --list, --help or --version at a time"},
      {{"horse", "-r"}, "'-r': one entry, --random, --list, --help or --version at a time"},
      {{"-V", "--help"}, "'--help': one entry, --random, --list, --help or --version at a time"},
      // The first wrong argument is the one named.
      {{"--foo", "0"}, "'--foo': unknown option; try 'vellumorascopia --help'"},
      // Control characters are shown, not sent to the terminal.
      {{"\033]11;#ff0000\a"}, "'\\033]11;#ff0000\\a': no such entry; try 'vellumorascopia --list'"},
      {{"--\033[2J"}, "'--\\033[2J': unknown option; try 'vellumorascopia --help'"},
  };
  for (const Case &c : cases) {
    const CommandLine command = read(c.arguments);
    EXPECT_EQ(command.request, Request::Wrong) << shown(c.arguments);
    EXPECT_EQ(command.problem, c.problem) << shown(c.arguments);
  }
}

TEST(CommandLine, ArgumentsAreShownWithTheirControlsEscaped) {
  struct Case {
    const char *argument;
    const char *shown;
  };
  const Case cases[] = {
      {"horse", "horse"},
      {"Girl's Face", "Girl's Face"},
      {"中国☆", "中国☆"},
      {"\033]11;#ff0000\a", "\\033]11;#ff0000\\a"},
      {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
      {"\001\037\177", "\\001\\037\\177"},
      {"a\\b", "a\\\\b"},
      // C1 controls, which some terminals obey, and bytes that are no
      // UTF-8 character: a stray continuation byte, a cut-off character,
      // an overlong form, a surrogate.
      {"\xc2\x9b" "2J", "\\302\\2332J"},
      {"\x80x", "\\200x"},
      {"\xe4\xb8", "\\344\\270"},
      {"\xc0\xaf", "\\300\\257"},
      {"\xed\xa0\x80", "\\355\\240\\200"},
      {"\xc2\xa0", "\xc2\xa0"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(escapedArgument(c.argument), c.shown) << c.shown;
  }
}

// 300 seeds stand for 300 runs: every entry but the exit comes up, and
// nothing else does.
TEST(CommandLine, RandomDrawsEveryEntryButTheExit) {
  std::set<int> drawn;
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    const int entry = randomEntry(seed);
    ASSERT_GE(entry, 1) << "seed " << seed;
    ASSERT_LT(entry, kMenuEntryCount) << "seed " << seed;
    drawn.insert(entry);
  }
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kMenuEntryCount - 1));
}

// Every option the command line takes is in the help, as the help spells
// it, and so is each exit status with its meaning.
TEST(CommandLine, HelpShowsEveryOptionAndTheExitStatuses) {
  const std::string usage = usageText();
  const auto namesOption = [&usage](const std::string &option) {
    for (std::size_t at = usage.find(option); at != std::string::npos; at = usage.find(option, at + 1)) {
      const char before = at == 0 ? ' ' : usage[at - 1];
      const char after = at + option.size() < usage.size() ? usage[at + option.size()] : ' ';
      if (std::string(" [|(").find(before) != std::string::npos &&
          std::string(" ,;[]=\n").find(after) != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  for (const char *option : {"-r", "--random", "--list", "-h", "--help", "-V", "--version", "--color", "--colour",
                             "ENTRY", "auto", "always", "never"}) {
    EXPECT_TRUE(namesOption(option)) << option;
    if (option[0] == '-') {
      EXPECT_NE(read({option}).request, Request::Wrong) << option << " is in the help but refused";
    }
  }
  for (const char *status : {"0 on success", "1 when output cannot be written", "2 when the command line is wrong"}) {
    EXPECT_NE(usage.find(status), std::string::npos) << status;
  }
  // Lines fit an 80-column terminal.
  for (std::size_t start = 0, end; start < usage.size(); start = end + 1) {
    end = usage.find('\n', start);
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  }
}

} // namespace
