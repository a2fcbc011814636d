#include "console/posix/terminal_text.h"

#include <strings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

// Two columns, as a code page 936 console shows a character it cannot draw.
const char kPlaceholder[] = "??";

} // namespace

std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;
}

namespace {

// Whether `byte` may stand at position `at` (1 to 3) of a sequence begun by
// `lead`: no overlong forms, no surrogates, nothing above U+10FFFF.
bool continuesSequence(unsigned char lead, std::size_t at, unsigned char byte) {
  if ((byte & 0xC0) != 0x80) {
    return false;
  }
  if (at == 1) {
    switch (lead) {
    case 0xE0:
      return byte >= 0xA0;
    case 0xED:
      return byte <= 0x9F;
    case 0xF0:
      return byte >= 0x90;
    case 0xF4:
      return byte <= 0x8F;
    default:
      break;
    }
  }
  return true;
}

// The end of the run of ASCII bytes that starts at `i`, sixteen bytes at a
// time: most of every picture is ASCII.
std::size_t asciiRunEnd(const char *data, std::size_t i, std::size_t size) {
  const std::uint64_t highBits = 0x8080808080808080u;
  while (i + 16 <= size) {
    std::uint64_t words[2];
    std::memcpy(words, data + i, 16);
    if (((words[0] | words[1]) & highBits) != 0) {
      break;
    }
    i += 16;
  }
  while (i < size && static_cast<unsigned char>(data[i]) < 0x80) {
    ++i;
  }
  return i;
}

char32_t decode(const char *utf8, std::size_t length) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  char32_t cp = lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3Fu);
  }
  return cp;
}

// East Asian wide ranges, for a system without a UTF-8 locale to ask.
int tableWidth(char32_t cp) {
  const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF && cp != 0x303F) ||
                    (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                    (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                    (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
  return wide ? 2 : 1;
}

} // namespace

TextTarget textTargetForCodeset(const char *codeset) {
  // The bytes a code page 936 console takes, as the program always wrote them.
  static const char *const gbkNames[] = {"GBK", "GB18030", "CP936", "GB2312", "EUC-CN"};
  for (const char *name : gbkNames) {
    if (strcasecmp(codeset, name) == 0) {
      return TextTarget::Gbk;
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

TextConverter::TextConverter(TextTarget target, const char *codeset)
    : target_(target), codeset_(codeset != nullptr ? codeset : ""), encoder_(kNoConverter) {}

TextConverter::~TextConverter() {
  if (encoder_ != kNoConverter) {
    iconv_close(encoder_);
  }
  if (widthLocale_ != nullptr) {
    freelocale(widthLocale_);
  }
}

void TextConverter::convert(const char *data, std::size_t size, std::string &out) {
  std::size_t i = 0;
  // The rest of a character the last piece ended inside.
  while (heldLength_ > 0 && i < size) {
    const auto lead = static_cast<unsigned char>(held_[0]);
    const auto c = static_cast<unsigned char>(data[i]);
    if (!continuesSequence(lead, heldLength_, c)) {
      // The unfinished character stands for one column; the byte that
      // broke it is looked at afresh.
      out.push_back('?');
      heldLength_ = 0;
      break;
    }
    held_[heldLength_++] = static_cast<char>(c);
    ++i;
    if (heldLength_ == utf8SequenceLength(lead)) {
      appendCharacter(held_, heldLength_, out);
      heldLength_ = 0;
    }
  }
  while (i < size) {
    const auto lead = static_cast<unsigned char>(data[i]);
    if (lead < 0x80) {
      // Runs of ASCII, most of every picture, are copied in one piece.
      const std::size_t end = asciiRunEnd(data, i + 1, size);
      out.append(data + i, end - i);
      i = end;
      continue;
    }
    const std::size_t length = utf8SequenceLength(lead);
    std::size_t have = 1;
    while (have < length && i + have < size &&
           continuesSequence(lead, have, static_cast<unsigned char>(data[i + have]))) {
      ++have;
    }
    if (length > 0 && have == length) {
      appendCharacter(data + i, length, out);
    } else if (length > 0 && i + have == size) {
      std::memcpy(held_, data + i, have); // finished by the next piece, or not
      heldLength_ = have;
    } else {
      out.push_back('?'); // a byte that starts no character, or one left unfinished
    }
    i += have;
  }
}

void TextConverter::finish(std::string &out) {
  if (heldLength_ > 0) {
    heldLength_ = 0;
    out.push_back('?');
  }
}

bool TextConverter::openConversions() {
  opened_ = true;
  if (target_ != TextTarget::Utf8) {
    encoder_ = iconv_open(target_ == TextTarget::Gbk ? "GBK" : codeset_.c_str(), "UTF-8");
  }
  // The C/POSIX locale gets UTF-8 but cannot measure it: borrow a UTF-8
  // locale's widths, or fall back on a table of the wide ranges.
  if (target_ == TextTarget::Utf8 && MB_CUR_MAX == 1) {
    static const char *const utf8Locales[] = {"C.UTF-8", "C.utf8", "en_US.UTF-8", "UTF-8"};
    for (const char *name : utf8Locales) {
      widthLocale_ = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
      if (widthLocale_ != nullptr) {
        break;
      }
    }
    widthsByTable_ = widthLocale_ == nullptr;
  }
  return target_ == TextTarget::Utf8 || encoder_ != kNoConverter;
}

// The columns the terminal gives one converted character: its own locale's
// wcwidth, reached through mbrtowc, since wchar_t need not be Unicode.
int TextConverter::columnsOf(const char *shown, std::size_t length) {
  if (widthsByTable_) {
    return tableWidth(decode(shown, length));
  }
  const locale_t previous = widthLocale_ != nullptr ? uselocale(widthLocale_) : static_cast<locale_t>(nullptr);
  wchar_t wc = 0;
  std::size_t used = length;
#ifdef __STDC_ISO_10646__
  // wchar_t is Unicode here: UTF-8 needs no decoder of the C library's.
  if (target_ == TextTarget::Utf8) {
    wc = static_cast<wchar_t>(decode(shown, length));
  } else
#endif
  {
    std::mbstate_t state{};
    used = std::mbrtowc(&wc, shown, length, &state);
  }
  const int width = used == length ? wcwidth(wc) : -1;
  if (widthLocale_ != nullptr) {
    uselocale(previous);
  }
  return width;
}

void TextConverter::appendCharacter(const char *utf8, std::size_t length, std::string &out) {
  const char32_t cp = decode(utf8, length);
  Shown &kept = shown_[cp % (sizeof shown_ / sizeof shown_[0])];
  if (kept.codePoint != cp) {
    show(utf8, length, kept);
    kept.codePoint = cp;
  }
  out.append(kept.bytes, kept.length);
}

// Works out what the terminal is given for one character: its bytes in the
// terminal's encoding, padded to two columns, or the placeholder.
void TextConverter::show(const char *utf8, std::size_t length, Shown &shown) {
  std::memcpy(shown.bytes, kPlaceholder, 2);
  shown.length = 2;
  if (!opened_ ? !openConversions() : (target_ != TextTarget::Utf8 && encoder_ == kNoConverter)) {
    return;
  }
  char encoded[12];
  const char *bytes = utf8;
  std::size_t byteCount = length;
  if (target_ != TextTarget::Utf8) {
    char in[4];
    std::memcpy(in, utf8, length);
    char *inp = in;
    char *outp = encoded;
    std::size_t inLeft = length;
    std::size_t outLeft = sizeof encoded;
    const bool converted = iconv(encoder_, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1) &&
                           iconv(encoder_, nullptr, nullptr, &outp, &outLeft) != static_cast<std::size_t>(-1);
    if (!converted) {
      iconv(encoder_, nullptr, nullptr, nullptr, nullptr);
      return;
    }
    bytes = encoded;
    byteCount = sizeof encoded - outLeft;
  }
  // GBK: the very bytes a code page 936 console takes, two columns each.
  const int width = target_ == TextTarget::Gbk ? 2 : columnsOf(bytes, byteCount);
  if (width < 1 || width > 2) {
    return;
  }
  // Keep the two columns the character has on a code page 936 console.
  std::memcpy(shown.bytes, bytes, byteCount);
  std::memset(shown.bytes + byteCount, ' ', static_cast<std::size_t>(2 - width));
  shown.length = static_cast<unsigned char>(byteCount + static_cast<std::size_t>(2 - width));
}
