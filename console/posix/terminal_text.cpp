#include "console/posix/terminal_text.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <strings.h>

namespace {

bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool isTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Two columns, as a code page 936 console shows a character it cannot draw.
const char kPlaceholder[] = "??";

void appendUtf8(char32_t cp, std::string &out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// East Asian wide ranges, for a system without a UTF-8 locale to ask.
int fallbackWidth(char32_t cp) {
  const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF && cp != 0x303F) ||
                    (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                    (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                    (cp >= 0xFFE0 && cp <= 0xFFE6);
  return wide ? 2 : 1;
}

} // namespace

TextTarget textTargetForCodeset(const char *codeset) {
  static const char *const gbkNames[] = {"GBK", "GB18030", "CP936", "GB2312", "EUC-CN"};
  for (const char *name : gbkNames) {
    if (strcasecmp(codeset, name) == 0) {
      return TextTarget::Unchanged;
    }
  }
  // The C and POSIX locales report plain ASCII; treat them as UTF-8.
  static const char *const utf8Names[] = {"UTF-8", "UTF8", "ANSI_X3.4-1968", "US-ASCII", "ASCII", ""};
  for (const char *name : utf8Names) {
    if (strcasecmp(codeset, name) == 0) {
      return TextTarget::Utf8;
    }
  }
  return TextTarget::Locale;
}

GbkConverter::GbkConverter(TextTarget target) : target_(target), decoder_(reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1))) {}

GbkConverter::~GbkConverter() {
  if (decoderOpened_) {
    iconv_close(decoder_);
  }
  if (utf8Locale_ != nullptr) {
    freelocale(utf8Locale_);
  }
}

void GbkConverter::convert(const char *data, std::size_t size, std::string &out) {
  if (target_ == TextTarget::Unchanged) {
    out.append(data, size);
    return;
  }
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    if (heldLead_ >= 0) {
      const auto lead = static_cast<unsigned char>(heldLead_);
      heldLead_ = -1;
      if (isTrailByte(c)) {
        appendCharacter(lead, c, out);
        continue;
      }
      out.push_back('?'); // a lead byte without its trail; the byte stands alone
    }
    if (c < 0x80) {
      // Runs of ASCII, most of every picture, are copied in one piece.
      std::size_t end = i + 1;
      while (end < size && static_cast<unsigned char>(data[end]) < 0x80) {
        ++end;
      }
      out.append(data + i, end - i);
      i = end - 1;
    } else if (isLeadByte(c)) {
      heldLead_ = c;
    } else {
      out.push_back('?');
    }
  }
}

void GbkConverter::finish(std::string &out) {
  if (heldLead_ >= 0) {
    heldLead_ = -1;
    out.push_back('?');
  }
}

int GbkConverter::widthOf(wchar_t character) const {
  if (utf8Locale_ == nullptr) {
    return wcwidth(character);
  }
  const locale_t previous = uselocale(utf8Locale_);
  const int width = wcwidth(character);
  uselocale(previous);
  return width;
}

void GbkConverter::appendCharacter(unsigned char lead, unsigned char trail, std::string &out) {
  if (!decoderOpened_) {
    // Opened at the first double-byte character: text without any pays nothing.
    decoder_ = iconv_open("UCS-4LE", "GBK"); // built into the C library: no module to load
    decoderOpened_ = decoder_ != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
    if (target_ == TextTarget::Utf8 && MB_CUR_MAX == 1) {
      utf8Locale_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    }
  }
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  unsigned char decoded[8];
  char *inp = in;
  char *outp = reinterpret_cast<char *>(decoded);
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof decoded;
  if (!decoderOpened_ || iconv(decoder_, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) ||
      outLeft != sizeof decoded - 4) {
    if (decoderOpened_) {
      iconv(decoder_, nullptr, nullptr, nullptr, nullptr);
    }
    out += kPlaceholder;
    return;
  }
  const char32_t cp = static_cast<char32_t>(decoded[0]) | static_cast<char32_t>(decoded[1]) << 8 |
                      static_cast<char32_t>(decoded[2]) << 16 | static_cast<char32_t>(decoded[3]) << 24;

  const std::size_t start = out.size();
  int width = 0;
  if (target_ == TextTarget::Utf8) {
    width = (utf8Locale_ == nullptr && MB_CUR_MAX == 1) ? fallbackWidth(cp) : widthOf(static_cast<wchar_t>(cp));
    if (width > 0) {
      appendUtf8(cp, out);
    }
  } else {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(cp), &state);
    width = n == static_cast<std::size_t>(-1) ? -1 : widthOf(static_cast<wchar_t>(cp));
    if (width > 0) {
      out.append(bytes, n);
    }
  }
  if (width <= 0 || width > 2) {
    out.resize(start);
    out += kPlaceholder;
    return;
  }
  // Keep the two columns the character has on a code page 936 console.
  out.append(static_cast<std::size_t>(2 - width), ' ');
}

GbkOutputBuf::GbkOutputBuf(int fd, TextTarget target)
    : fd_(fd), unchanged_(target == TextTarget::Unchanged), converter_(target) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

bool GbkOutputBuf::writeOut() {
  const char *data = pbase();
  std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  if (!unchanged_) {
    converted_.clear();
    converter_.convert(data, size, converted_);
    data = converted_.data();
    size = converted_.size();
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

GbkOutputBuf::int_type GbkOutputBuf::overflow(int_type c) {
  if (!writeOut()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int GbkOutputBuf::sync() { return writeOut() ? 0 : -1; }
