// Fuzzes the menu loop with arbitrary standard input: whatever is typed,
// the loop must return 0, and it must have read to the end of the input
// unless the exit entry was chosen.  A hang shows up as libFuzzer's timeout.
//
// Built with the console replaced by tests/fake_platform.cpp (a key is one
// line of std::cin); the output is thrown away.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "shell/menu_loop.h"

namespace {

// Reads the fuzz input in place, without copying it.
class InputBuf : public std::streambuf {
public:
  void reset(const std::uint8_t *data, std::size_t size) {
    char *begin = const_cast<char *>(reinterpret_cast<const char *>(data));
    setg(begin, begin, begin + size);
  }
};

// Throws the output away, noting whether the farewell was written.  Text
// reaches xsputn one literal at a time, so the farewell is never cut.
class DiscardBuf : public std::streambuf {
public:
  bool saidGoodbye = false;

protected:
  std::streamsize xsputn(const char *s, std::streamsize n) override {
    static const char kFarewell[] = "~~Bye~~";
    if (!saidGoodbye && memmem(s, static_cast<std::size_t>(n), kFarewell, sizeof kFarewell - 1) != nullptr) {
      saidGoodbye = true;
    }
    return n;
  }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

InputBuf input;
DiscardBuf output;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  input.reset(data, size);
  output.saidGoodbye = false;
  std::streambuf *const savedIn = std::cin.rdbuf(&input);
  std::streambuf *const savedOut = std::cout.rdbuf(&output);
  std::cin.clear();
  std::cout.clear();

  const int status = runMenu();
  const bool atEnd = std::cin.eof() || input.in_avail() <= 0;

  std::cin.rdbuf(savedIn);
  std::cout.rdbuf(savedOut);
  std::cin.clear();
  std::cout.clear();

  if (status != 0) {
    std::fprintf(stderr, "menu_loop_fuzz: runMenu returned %d\n", status);
    std::abort();
  }
  if (!atEnd && !output.saidGoodbye) {
    std::fprintf(stderr, "menu_loop_fuzz: the loop stopped before the end of input without the exit entry\n");
    std::abort();
  }
  return 0;
}
