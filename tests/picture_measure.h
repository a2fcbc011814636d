#ifndef VELLUM_TESTS_PICTURE_MEASURE_H
#define VELLUM_TESTS_PICTURE_MEASURE_H

// Measuring tools for pictures: what a routine wrote, and where on a
// code page 936 console (Chinese two columns, tabs every eight) it lands.

#include <string>
#include <vector>

namespace measure {

// Marks a flush of std::cout in captured text.  Pictures never hold control
// characters, so it cannot be confused with drawn text.
constexpr char kFlush = '\x1f';
// An end-of-line as std::endl writes it: a newline, then a flush.
constexpr const char *kEndOfLine = "\n\x1f";

// Runs the routine with std::cout captured; returns exactly the bytes written.
std::string capture(void (*routine)());
// The same, with kFlush inserted wherever the stream was flushed.
std::string captureWithFlushes(void (*routine)());

// Splits on '\n'; the text after the last newline is the last element.
std::vector<std::string> splitLines(const std::string &text);

// Number of tabs at the start of a line.
int leadingTabs(const std::string &line);

// Display column just past the last non-space character: tabs expanded to
// the next multiple of eight, GBK double-byte characters two columns.
int displayWidth(const std::string &line);

// The bytes of the line from the character that starts at display column
// `column`; empty when no character starts exactly there.
std::string textAtColumn(const std::string &line, int column);

// True when the text holds only printable ASCII, tabs, newlines and valid
// GBK double-byte characters; otherwise `why` says what and where.
bool isPrintableGbk(const std::string &text, std::string *why);

// GBK text as UTF-8, for readable failure messages.
std::string toUtf8(const std::string &gbk);

} // namespace measure

#endif
