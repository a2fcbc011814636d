/*
 * Captures what a routine writes to std::cout by swapping in a recording buffer for the call, then
 * measures that text as a code page 936 console shows it. characterLength finds each UTF-8
 * character's byte span, step turns that span into columns, and displayWidth and textAtColumn add
 * those columns up along a line. isConsoleText converts each non-ASCII character to GBK with
 * iconv, one character at a time.
 */
#include "picture_measure.h"

#include <iconv.h>

#include <cstdio>
#include <iostream>

namespace measure {
namespace {

// Records the bytes and, on request, where the stream was flushed.
class RecordingBuf : public std::streambuf {
public:
  // With no put area, single bytes reach overflow and blocks reach xsputn, so text gets every byte
  // in the order it was written.
  explicit RecordingBuf(bool markFlushes) : markFlushes_(markFlushes) {}
  std::string text;

protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      text.push_back(traits_type::to_char_type(c));
    }
    // An EOF argument writes nothing; not_eof turns it into a success value, since returning EOF
    // would report failure.
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char *s, std::streamsize n) override {
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    if (markFlushes_) {
      text.push_back(kFlush);
    }
    return 0;
  }

private:
  bool markFlushes_;
};

std::string run(void (*routine)(), bool markFlushes) {
  RecordingBuf buf(markFlushes);
  // The previous buffer must be put back before buf is destroyed when this function returns.
  std::streambuf *saved = std::cout.rdbuf(&buf);
  routine();
  std::cout.rdbuf(saved);
  return buf.text;
}

// Advances over one character of a line; returns its byte length and sets
// `columns` to its display width at `column`.
std::size_t step(const std::string &line, std::size_t i, int column, int *columns) {
  // A tab's width depends on the column: at column 3 a tab covers 5 columns. Every byte from 0x80
  // up counts two columns, including a stray continuation byte.
  const auto c = static_cast<unsigned char>(line[i]);
  if (c == '\t') {
    *columns = 8 - column % 8;
    return 1;
  }
  *columns = c < 0x80 ? 1 : 2;
  return characterLength(line, i);
}

} // namespace

std::string capture(void (*routine)()) { return run(routine, false); }

std::string captureWithFlushes(void (*routine)()) { return run(routine, true); }

// An empty text gives one empty element, and "a\n" gives "a" and "".
std::vector<std::string> splitLines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::size_t characterLength(const std::string &text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t length = 1;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
  }
  std::size_t k = 1;
  // Stops early at the text's end or at a byte that is not 10xxxxxx, so a cut-off sequence returns
  // only the bytes actually present.
  while (k < length && i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80) {
    ++k;
  }
  return k;
}

char32_t codePoint(const std::string &text, std::size_t i) {
  const std::size_t length = characterLength(text, i);
  const auto lead = static_cast<unsigned char>(text[i]);
  if (length == 1) {
    return lead;
  }
  // For lead 0xE4 (length 3) the mask is 0x0F, giving 4; each continuation byte then shifts in six
  // more bits.
  char32_t cp = lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
  }
  return cp;
}

int leadingTabs(const std::string &line) {
  int n = 0;
  while (static_cast<std::size_t>(n) < line.size() && line[static_cast<std::size_t>(n)] == '\t') {
    ++n;
  }
  return n;
}

int displayWidth(const std::string &line) {
  int column = 0;
  int width = 0;
  for (std::size_t i = 0; i < line.size();) {
    int columns = 0;
    const std::size_t bytes = step(line, i, column, &columns);
    column += columns;
    // Blanks advance the column but not width: "ab  " gives 2, and "\tx" gives 9.
    if (line[i] != ' ' && line[i] != '\t') {
      width = column;
    }
    i += bytes;
  }
  return width;
}

std::string textAtColumn(const std::string &line, int column) {
  int at = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (at == column) {
      return line.substr(i);
    }
    // The column fell inside a tab or a wide character: for "\tab", column 4 returns empty and
    // column 8 returns "ab".
    if (at > column) {
      return std::string();
    }
    int columns = 0;
    const std::size_t bytes = step(line, i, at, &columns);
    at += columns;
    i += bytes;
  }
  return std::string();
}

bool isConsoleText(const std::string &text, std::string *why) {
  iconv_t toGbk = iconv_open("GBK", "UTF-8");
  bool ok = true;
  for (std::size_t i = 0; i < text.size() && ok;) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = characterLength(text, i);
    if (c == '\t' || c == '\n' || (c >= 0x20 && c <= 0x7E)) {
      ++i;
      continue;
    }
    // A whole character, and one that GBK has.
    std::string in = text.substr(i, length);
    char out[8];
    char *inp = &in[0];
    char *outp = out;
    std::size_t inLeft = in.size();
    std::size_t outLeft = sizeof out;
    // Resets the converter's shift state before each character is converted.
    iconv(toGbk, nullptr, nullptr, nullptr, nullptr);
    if (c < 0x80 || iconv(toGbk, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      char message[96];
      std::snprintf(message, sizeof message, "byte 0x%02X at offset %zu starts no character a Chinese console shows",
                    c, i);
      *why = message;
      ok = false;
    }
    i += length;
  }
  iconv_close(toGbk);
  return ok;
}

} // namespace measure
