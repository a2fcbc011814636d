#include "shell/command_line.h"

#include <cstring>

#include "shell/menu_entries.h"

const char kUsage[] =
    "Usage: vellumorascopia [ENTRY]\n"
    "       vellumorascopia --list | --help | --version\n"
    "\n"
    "A picture viewer for the text console.  Without an argument it shows a\n"
    "menu of 24 entries: type a number and press Enter to see its pictures,\n"
    "then any key brings the menu back; entry 24 says goodbye.\n"
    "\n"
    "  ENTRY          draw the pictures of entry ENTRY (1 to 24) and exit,\n"
    "                 without the menu and without reading any input\n"
    "  --list         list the entries, one per line\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 on success; 1 when output cannot be written or input\n"
    "cannot be read; 2 when the command line is wrong.\n";

namespace {

CommandLine wrong(const char *problem, const char *word) { return {Request::Wrong, 0, problem, word}; }

// An entry number: decimal digits only, leading zeros allowed, 1 to the
// last entry.
int entryNumber(const char *text) {
  if (*text == '\0') {
    return -1;
  }
  int value = 0;
  for (const char *c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') {
      return -1;
    }
    value = value * 10 + (*c - '0');
    if (value > kMenuEntryCount) {
      return 0;
    }
  }
  return value;
}

} // namespace

CommandLine readCommandLine(int argc, const char *const argv[]) {
  if (argc <= 1) {
    return {Request::Menu, 0, nullptr, nullptr};
  }
  if (argc > 2) {
    return wrong("one argument at most", argv[2]);
  }
  const char *word = argv[1];
  if (std::strcmp(word, "--list") == 0) {
    return {Request::List, 0, nullptr, nullptr};
  }
  if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
    return {Request::Help, 0, nullptr, nullptr};
  }
  if (std::strcmp(word, "--version") == 0 || std::strcmp(word, "-V") == 0) {
    return {Request::Version, 0, nullptr, nullptr};
  }
  if (word[0] == '-' && word[1] != '\0' && (word[1] < '0' || word[1] > '9')) {
    return wrong("unknown option", word);
  }
  const int entry = entryNumber(word);
  if (entry < 0) {
    return wrong("not an entry number", word);
  }
  if (entry == 0) {
    return wrong("no such entry, the entries are 1 to 24", word);
  }
  return {Request::Entry, entry, nullptr, nullptr};
}
