/*
 * Forwards text to the next stream buffer and writes the current colour sequence before the first
 * byte of each line. lineStart_ records that the last byte passed on was a newline, so the
 * sequence goes out only when the next line's first byte arrives, not straight after the newline.
 */
#include "console/colour_lines.h"

#include <cstring>

void ColourEachLineBuf::setColour(const std::string &sequence) {
  colour_ = sequence;
  // A line just begun gets the new colours, not the old ones as well.
  lineStart_ = false;
  next_->sputn(colour_.data(), static_cast<std::streamsize>(colour_.size()));
}

bool ColourEachLineBuf::startLine() {
  if (!lineStart_) {
    return true;
  }
  lineStart_ = false;
  const auto size = static_cast<std::streamsize>(colour_.size());
  // Reports failure when the next buffer takes fewer bytes than the sequence; the callers then
  // pass on none of the text.
  return next_->sputn(colour_.data(), size) == size;
}

ColourEachLineBuf::int_type ColourEachLineBuf::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  if (!startLine() || traits_type::eq_int_type(next_->sputc(traits_type::to_char_type(c)), traits_type::eof())) {
    return traits_type::eof();
  }
  lineStart_ = traits_type::to_char_type(c) == '\n';
  return c;
}

std::streamsize ColourEachLineBuf::xsputn(const char *text, std::streamsize size) {
  std::streamsize done = 0;
  while (done < size) {
    if (!startLine()) {
      return done;
    }
    // Text goes on up to and including each newline, so the colour can be written before the byte
    // after it: "ab\ncd" leaves as "ab\n", the colour, then "cd".
    const auto *newline = static_cast<const char *>(std::memchr(text + done, '\n', static_cast<std::size_t>(size - done)));
    const std::streamsize length = newline != nullptr ? newline - (text + done) + 1 : size - done;
    const std::streamsize written = next_->sputn(text + done, length);
    done += written;
    if (written != length) {
      return done;
    }
    lineStart_ = newline != nullptr;
  }
  return done;
}
