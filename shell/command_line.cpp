/*
 * Turns the program's arguments into one CommandLine and supplies the help text and the --random
 * pick. readCommandLine walks the words left to right: colour options only set `colour`, and every
 * other word must be an option request or an entry. An entry goes through entryFor, which reads it
 * as a number or matches it against the names in kMenuEntries. Every error is built by `wrong`
 * around `quoted`, so each argument a message repeats passes through escapedArgument and
 * utf8CharacterLength.
 */
#include "shell/command_line.h"

#include <cstddef>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "shell/menu_entries.h"

namespace {

// The last entry is the exit, and this string is its number, as used in the messages and the help.
const std::string kLastEntry = std::to_string(kMenuEntryCount);

// The length of the UTF-8 character that starts at `p` when it is one and
// no C1 control (which some terminals obey), else 0.  Overlong forms,
// surrogates and code points past U+10FFFF are no character.
std::size_t utf8CharacterLength(const unsigned char *p) {
  // 0x80–0xC1 can never begin a character: they are continuation bytes or leads of overlong
  // two-byte forms.
  if (*p < 0xC2 || *p > 0xF4) {
    return 0;
  }
  const std::size_t length = *p < 0xE0 ? 2 : *p < 0xF0 ? 3 : 4;
  // The loop stops at the first byte that is not a continuation byte, and '\0' is one, so a
  // truncated character at the end of the string is never read past.
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0u) != 0x80u) {
      return 0;
    }
  }
  // Each test reads only the second byte: C2 with a second byte below A0 encodes U+0080–U+009F,
  // the C1 controls, and the other tests reject overlong, surrogate and too-large forms by range.
  const bool refused = (*p == 0xC2 && p[1] < 0xA0) || (*p == 0xE0 && p[1] < 0xA0) || (*p == 0xED && p[1] >= 0xA0) ||
                       (*p == 0xF0 && p[1] < 0x90) || (*p == 0xF4 && p[1] >= 0x90);
  return refused ? 0 : length;
}

// Only `request` and `problem` are set, so a usage error drops any colour wish read before it.
CommandLine wrong(std::string problem) {
  CommandLine command;
  command.request = Request::Wrong;
  command.problem = std::move(problem);
  return command;
}

std::string quoted(const char *argument) { return "'" + escapedArgument(argument) + "'"; }

// ---- Entries by number ---------------------------------------------------

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A sign, then decimal digits only: a number, whether or not it names an
// entry.
bool looksLikeNumber(const char *text) {
  // "+" or "-" alone has no digits and so is not a number; it is then tried as a name, which has
  // no letter and fails there.
  const char *digits = text[0] == '+' || text[0] == '-' ? text + 1 : text;
  if (*digits == '\0') {
    return false;
  }
  for (const char *c = digits; *c != '\0'; ++c) {
    if (!isDigit(*c)) {
      return false;
    }
  }
  return true;
}

// The entry a number names, as the menu takes it (a plus sign and leading
// zeros are fine), or 0.
int entryNumber(const char *text) {
  // "-3" looks like a number but names nothing, so the message shows the range of entries.
  if (text[0] == '-') {
    return 0;
  }
  int value = 0;
  for (const char *c = text[0] == '+' ? text + 1 : text; *c != '\0'; ++c) {
    value = value * 10 + (*c - '0');
    // Bailing out as soon as the value passes the last entry keeps a long run of digits from
    // overflowing `int`; "0" and "000" also end as 0.
    if (value > kMenuEntryCount) {
      return 0;
    }
  }
  return value;
}

// ---- Entries by name -----------------------------------------------------

bool ignoredInNames(char c) { return c == ' ' || c == '\'' || c == '&'; }

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

char folded(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// A name as names are compared: in lower case, without the characters that
// do not count.  `wordStarts` gets where each word of it begins: after a
// blank or '&', at a capital after a small letter ("WhiteHouse"), and after
// digits ("520中国").
std::string comparable(const char *name, std::vector<std::size_t> *wordStarts = nullptr) {
  std::string text;
  // Starts true so that the first kept character always begins a word.
  bool afterGap = true;
  char previous = ' ';
  for (const char *p = name; *p != '\0'; ++p) {
    const char c = *p;
    if (ignoredInNames(c)) {
      // A blank or '&' opens a word break, while an apostrophe is skipped without one, so "girl's"
      // stays the single word "girls".
      afterGap = afterGap || c != '\'';
      continue;
    }
    // Only a UTF-8 lead byte after a digit starts a word, never its continuation bytes: "520中国"
    // gives starts at 0 and 3.
    const bool starts = afterGap || (isUpper(c) && isLower(previous)) ||
                        (isDigit(previous) && !isDigit(c) && !isContinuationByte(c));
    if (starts && wordStarts != nullptr) {
      wordStarts->push_back(text.size());
    }
    text += folded(c);
    previous = c;
    afterGap = false;
  }
  return text;
}

// Whether a text could be a name at all: one with no letter ("", " 9",
// "-3") is a mistyped number, never the start of a name.
bool hasLetter(const std::string &text) {
  for (const char c : text) {
    // Capitals are already folded here, so a lower-case letter or any non-ASCII byte counts as a
    // letter.
    if (isLower(c) || static_cast<unsigned char>(c) >= 0x80u) {
      return true;
    }
  }
  return false;
}

CommandLine entryByName(const char *word) {
  const std::string text = comparable(word);
  std::vector<int> candidates;
  if (hasLetter(text)) {
    for (int number = 1; number <= kMenuEntryCount; ++number) {
      std::vector<std::size_t> starts;
      const std::string label = comparable(kMenuEntries[number - 1].label, &starts);
      // An exact match wins at once, even when earlier entries have already matched as prefixes.
      if (label == text) {
        CommandLine command;
        command.request = Request::Entry;
        command.entry = number;
        return command;
      }
      for (const std::size_t start : starts) {
        // `compare` takes at most what is left of the label, so it matches only when the whole
        // text fits from this word start; the text may run on across later words, as "whiteho"
        // matches "WhiteHouse". The `break` keeps each entry a single candidate.
        if (label.compare(start, text.size(), text) == 0) {
          candidates.push_back(number);
          break;
        }
      }
    }
  }
  if (candidates.empty()) {
    return wrong(quoted(word) + ": no such entry; try 'vellumorascopia --list'");
  }
  // Ambiguous prefixes are an error that names every candidate in menu order, rather than a guess.
  if (candidates.size() > 1) {
    std::string names;
    for (const int number : candidates) {
      names += (names.empty() ? "" : ", ") + std::string(kMenuEntries[number - 1].label);
    }
    return wrong(quoted(word) + " could be " + names);
  }
  CommandLine command;
  command.request = Request::Entry;
  command.entry = candidates.front();
  return command;
}

CommandLine entryFor(const char *word) {
  if (!looksLikeNumber(word)) {
    return entryByName(word);
  }
  const int entry = entryNumber(word);
  if (entry == 0) {
    return wrong(quoted(word) + ": no such entry; the entries are 1 to " + kLastEntry);
  }
  CommandLine command;
  command.request = Request::Entry;
  command.entry = entry;
  return command;
}

// ---- Options -------------------------------------------------------------

bool is(const char *word, const char *option) { return std::strcmp(word, option) == 0; }

// "--color=WHEN" or "--colour=WHEN": the text after '=', else null.
const char *colourValue(const char *word) {
  // A bare "--color=" yields an empty value, which the caller rejects as none of auto, always or
  // never.
  for (const char *option : {"--color=", "--colour="}) {
    if (std::strncmp(word, option, std::strlen(option)) == 0) {
      return word + std::strlen(option);
    }
  }
  return nullptr;
}

// A request that takes no entry, or Wrong for a word that is none.
Request optionRequest(const char *word) {
  if (is(word, "--random") || is(word, "-r")) {
    return Request::Random;
  }
  if (is(word, "--list")) {
    return Request::List;
  }
  if (is(word, "--help") || is(word, "-h")) {
    return Request::Help;
  }
  if (is(word, "--version") || is(word, "-V")) {
    return Request::Version;
  }
  return Request::Wrong;
}

} // namespace

CommandLine readCommandLine(int argc, const char *const argv[]) {
  CommandLine command;
  bool requested = false;
  // Errors are reported for the first bad word from the left, and parsing stops there.
  for (int i = 1; i < argc; ++i) {
    const char *word = argv[i];
    if (is(word, "--color") || is(word, "--colour")) {
      command.colour = ColourWish::Always;
      continue;
    }
    if (const char *when = colourValue(word)) {
      if (is(when, "auto")) {
        command.colour = ColourWish::Auto;
      } else if (is(when, "always")) {
        command.colour = ColourWish::Always;
      } else if (is(when, "never")) {
        command.colour = ColourWish::Never;
      } else {
        return wrong(quoted(word) + ": WHEN is auto, always or never");
      }
      continue;
    }
    CommandLine asked;
    asked.request = optionRequest(word);
    if (asked.request == Request::Wrong) {
      // "-3" is a wrong number, not an option.
      if (word[0] == '-' && word[1] != '\0' && !isDigit(word[1])) {
        return wrong(quoted(word) + ": unknown option; try 'vellumorascopia --help'");
      }
      // A word is checked to be valid before the one-request rule, so "5 bogus" reports "bogus"
      // itself.
      asked = entryFor(word);
      if (asked.request == Request::Wrong) {
        return asked;
      }
    }
    // A second request is refused even when it repeats the first, while colour options can appear
    // any number of times.
    if (requested) {
      return wrong(quoted(word) + ": one entry, --random, --list, --help or --version at a time");
    }
    requested = true;
    command.request = asked.request;
    command.entry = asked.entry;
  }
  return command;
}

std::string escapedArgument(const char *argument) {
  // Indexed by byte minus 7, so 9 gives 't' and 13 gives 'r'.
  static const char kNamed[] = "abtnvfr"; // for bytes 7 to 13
  std::string shown;
  const auto *p = reinterpret_cast<const unsigned char *>(argument);
  while (*p != '\0') {
    if (*p >= 0x20 && *p < 0x7F && *p != '\\') {
      shown += static_cast<char>(*p++);
      continue;
    }
    // Whole characters, including non-ASCII ones, are kept as they are; only bytes that fail the
    // check, such as a lone 0x9B, are escaped below.
    if (const std::size_t length = utf8CharacterLength(p)) {
      shown.append(reinterpret_cast<const char *>(p), length);
      p += length;
      continue;
    }
    if (*p == '\\') {
      shown += "\\\\";
    } else if (*p >= 7 && *p <= 13) {
      shown += '\\';
      shown += kNamed[*p - 7];
    } else {
      // Three octal digits from the top two bits down, so ESC (27) becomes "\033" and 0x7F becomes
      // "\177".
      const char octal[] = {'\\', static_cast<char>('0' + (*p >> 6)), static_cast<char>('0' + ((*p >> 3) & 7)),
                            static_cast<char>('0' + (*p & 7))};
      shown.append(octal, sizeof octal);
    }
    ++p;
  }
  return shown;
}

int randomEntry(std::uint32_t seed) {
  std::mt19937 generator(seed);
  // The range stops one short of kMenuEntryCount, so the exit entry is never drawn; at least two
  // entries are needed for the range to be valid.
  std::uniform_int_distribution<int> pick(1, kMenuEntryCount - 1);
  return pick(generator);
}

std::uint32_t freshSeed() {
  try {
    // std::random_device may throw when it has no source, which is why a fallback is caught here.
    return std::random_device()();
  } catch (...) {
    // No source of randomness: the time still differs from run to run.
    return static_cast<std::uint32_t>(std::time(nullptr)) ^ static_cast<std::uint32_t>(std::clock());
  }
}

std::string usageText() {
  // The highest entry --random can draw, matching randomEntry's range.
  const std::string lastPicture = std::to_string(kMenuEntryCount - 1);
  return "Usage: vellumorascopia [--color[=WHEN]] [ENTRY | --random]\n"
         "       vellumorascopia --list | --help | --version\n"
         "\n"
         "A picture viewer for the text console.  Without ENTRY it shows a menu of\n" +
         kLastEntry +
         " entries: type a number and press Enter to see its pictures, then any key\n"
         "brings the menu back; entry " +
         kLastEntry +
         " says goodbye.\n"
         "\n"
         "  ENTRY               draw entry ENTRY and exit, without the menu and\n"
         "                      without reading any input.  ENTRY is a number from\n"
         "                      1 to " +
         kLastEntry +
         ", or a name as --list shows it or the start of\n"
         "                      a word of one (\"horse\", \"lion\", \"girl's face\");\n"
         "                      case, blanks, ' and & do not matter\n"
         "  -r, --random        draw an entry from 1 to " +
         lastPicture +
         " chosen at random, and exit\n"
         "      --color[=WHEN]  colour the text: auto (the default: on a terminal,\n"
         "                      unless NO_COLOR is set), always (into a pipe or a\n"
         "                      file too, for less -R) or never; --color alone is\n"
         "                      always, and --colour is the same\n"
         "      --list          list the entries, one per line\n"
         "  -h, --help          show this help and exit\n"
         "  -V, --version       show the version and exit\n"
         "\n"
         "Exit status: 0 on success; 1 when output cannot be written or input\n"
         "cannot be read; 2 when the command line is wrong.\n";
}
