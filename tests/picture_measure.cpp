#include "picture_measure.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace measure {
namespace {

bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool isTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Records the bytes and, on request, where the stream was flushed.
class RecordingBuf : public std::streambuf {
public:
  explicit RecordingBuf(bool markFlushes) : markFlushes_(markFlushes) {}
  std::string text;

protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      text.push_back(traits_type::to_char_type(c));
    }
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
  std::streambuf *saved = std::cout.rdbuf(&buf);
  routine();
  std::cout.rdbuf(saved);
  return buf.text;
}

// Advances over one character of a GBK line; returns its byte length and
// sets `columns` to its display width at `column`.
std::size_t step(const std::string &line, std::size_t i, int column, int *columns) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (c == '\t') {
    *columns = 8 - column % 8;
    return 1;
  }
  if (isLeadByte(c) && i + 1 < line.size()) {
    *columns = 2;
    return 2;
  }
  *columns = 1;
  return 1;
}

} // namespace

std::string capture(void (*routine)()) { return run(routine, false); }

std::string captureWithFlushes(void (*routine)()) { return run(routine, true); }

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

bool isPrintableGbk(const std::string &text, std::string *why) {
  iconv_t cd = iconv_open("UTF-8", "GBK");
  bool ok = true;
  for (std::size_t i = 0; i < text.size() && ok; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t' || c == '\n' || (c >= 0x20 && c <= 0x7E)) {
      continue;
    }
    char message[96];
    if (!isLeadByte(c) || i + 1 >= text.size() ||
        !isTrailByte(static_cast<unsigned char>(text[i + 1]))) {
      std::snprintf(message, sizeof message, "byte 0x%02X at offset %zu is neither printable ASCII nor GBK", c, i);
      *why = message;
      ok = false;
      break;
    }
    // A well-formed pair can still be unassigned in GBK.
    char in[2] = {text[i], text[i + 1]};
    char out[8];
    char *inp = in;
    char *outp = out;
    std::size_t inLeft = 2;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) {
      std::snprintf(message, sizeof message, "bytes 0x%02X%02X at offset %zu are not a GBK character", c,
                    static_cast<unsigned char>(text[i + 1]), i);
      *why = message;
      ok = false;
    }
    ++i;
  }
  iconv_close(cd);
  return ok;
}

std::string toUtf8(const std::string &gbk) {
  iconv_t cd = iconv_open("UTF-8//TRANSLIT", "GBK");
  std::string out;
  std::string in = gbk;
  char *inp = in.data();
  std::size_t inLeft = in.size();
  char buffer[256];
  while (inLeft > 0) {
    char *outp = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outp - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out.push_back('?');
      ++inp;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

} // namespace measure
