#ifndef VELLUM_TESTS_PICTURE_MEASURE_H
#define VELLUM_TESTS_PICTURE_MEASURE_H

// Measuring tools for the program's text: what a routine wrote, and where
// on a Chinese (code page 936) console it lands: every non-ASCII character
// two columns, tabs every eight.

#include <string>
#include <vector>

namespace measure {

// Marks a flush of std::cout in captured text.  The text never holds
// control characters, so it cannot be confused with drawn text.
constexpr char kFlush = '\x1f';

// Runs the routine with std::cout captured; returns exactly the bytes written.
std::string capture(void (*routine)());
// The same, with kFlush inserted wherever the stream was flushed.
std::string captureWithFlushes(void (*routine)());

// Splits on '\n'; the text after the last newline is the last element.
std::vector<std::string> splitLines(const std::string &text);

// Number of tabs at the start of a line.
int leadingTabs(const std::string &line);

// The byte length of the UTF-8 character at byte `i` (1 for ASCII and for
// a byte that starts no character), never past the end of the text.
std::size_t characterLength(const std::string &text, std::size_t i);

// The code point of the UTF-8 character at byte `i`.
char32_t codePoint(const std::string &text, std::size_t i);

// Display column just past the last non-space character: tabs expanded to
// the next multiple of eight, non-ASCII characters two columns.
int displayWidth(const std::string &line);

// The bytes of the line from the character that starts at display column
// `column`; empty when no character starts exactly there.
std::string textAtColumn(const std::string &line, int column);

// True when the text holds only printable ASCII, tabs, newlines and
// characters a code page 936 console can show (valid UTF-8 that GBK has);
// otherwise `why` says what and where.
bool isConsoleText(const std::string &text, std::string *why);

} // namespace measure

#endif
