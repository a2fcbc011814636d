// Fuzzes the GBK output conversion: arbitrary bytes, cut into arbitrary
// pieces, through GbkConverter and through the stream buffer that sits
// under std::cout.  Whatever the pieces, the result must equal a one-shot
// conversion of the whole text made here independently (so no byte of
// valid text is lost or doubled at a cut), and must be valid text in the
// target encoding.
//
// Input layout: byte 0 picks the target and the locale, byte 1 the number
// of piece sizes that follow (0-7), then the sizes (cycled), then the text.

#include <iconv.h>
#include <locale.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "console/gbk_text_sink.h"

namespace {

enum Mode { kUtf8InCLocale, kUtf8InUtf8Locale, kLocaleInUtf8Locale, kUnchanged, kModeCount };

locale_t utf8Locale;
iconv_t gbkToUtf8;
int sinkFd = -1;

[[noreturn]] void fail(const char *what) {
  std::fprintf(stderr, "gbk_output_fuzz: %s\n", what);
  std::abort();
}

// Decodes one GBK pair straight to UTF-8; false when GBK has no such
// character.
bool decodePair(unsigned char lead, unsigned char trail, std::string &utf8) {
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  char out[8];
  char *inp = in;
  char *outp = out;
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof out;
  const bool ok = iconv(gbkToUtf8, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
  iconv(gbkToUtf8, nullptr, nullptr, nullptr, nullptr);
  if (ok) {
    utf8.assign(out, sizeof out - outLeft);
  }
  return ok;
}

int columnsOf(const std::string &utf8) {
  wchar_t wc = 0;
  std::mbstate_t state{};
  const locale_t previous = uselocale(utf8Locale);
  const std::size_t n = std::mbrtowc(&wc, utf8.data(), utf8.size(), &state);
  const int width = n == utf8.size() ? wcwidth(wc) : -1;
  uselocale(previous);
  return width;
}

// What the whole text must become: ASCII as it is, a GBK character as
// UTF-8 filling two columns (or "??" when it cannot be shown so), any
// other byte as '?'.  Sets endsWithLead when the last byte is a lead byte
// still waiting for its trail.
std::string expectedUtf8(const unsigned char *text, std::size_t size, bool &endsWithLead) {
  std::string out;
  std::string utf8;
  endsWithLead = false;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char c = text[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    const bool lead = c >= 0x81 && c <= 0xFE;
    if (!lead) {
      out.push_back('?');
      continue;
    }
    if (i + 1 == size) {
      endsWithLead = true;
      out.push_back('?');
      continue;
    }
    const unsigned char t = text[i + 1];
    if (t < 0x40 || t == 0x7F || t == 0xFF) {
      out.push_back('?'); // the next byte is looked at afresh
      continue;
    }
    ++i;
    const int width = decodePair(c, t, utf8) ? columnsOf(utf8) : -1;
    if (width < 1 || width > 2) {
      out += "??";
    } else {
      out += utf8;
      out.append(static_cast<std::size_t>(2 - width), ' ');
    }
  }
  return out;
}

bool validUtf8(const std::string &s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      length = 1;
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      cp = c & 0x07u;
    } else {
      return false;
    }
    if (i + length > s.size()) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) {
        return false;
      }
      cp = (cp << 6) | (t & 0x3Fu);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::vector<std::size_t> pieceSizes(const std::uint8_t *data, std::size_t count) {
  std::vector<std::size_t> sizes;
  for (std::size_t k = 0; k < count; ++k) {
    // Mostly small pieces, now and then one long enough to fill a buffer.
    const std::size_t b = data[k];
    sizes.push_back(b < 0xF0 ? b % 9 : (b - 0xF0 + 1) * 700);
  }
  // Empty pieces are written too, but something must move the text on.
  if (std::all_of(sizes.begin(), sizes.end(), [](std::size_t n) { return n == 0; })) {
    sizes.push_back(1);
  }
  return sizes;
}

// The stream buffer's output for the pieces, each followed by a flush, as
// std::endl does after every row.
std::string throughStreamBuffer(TextTarget target, const char *text, std::size_t size,
                                const std::vector<std::size_t> &sizes) {
  if (ftruncate(sinkFd, 0) != 0 || lseek(sinkFd, 0, SEEK_SET) != 0) {
    fail("cannot reset the output file");
  }
  GbkOutputBuf buffer(sinkFd, target);
  std::size_t at = 0;
  for (std::size_t k = 0; at < size; ++k) {
    const std::size_t piece = std::min(sizes[k % sizes.size()], size - at);
    if (buffer.sputn(text + at, static_cast<std::streamsize>(piece)) != static_cast<std::streamsize>(piece)) {
      fail("the stream buffer refused bytes");
    }
    at += piece;
    if (k % 2 == 0 && buffer.pubsync() != 0) {
      fail("the stream buffer could not flush");
    }
  }
  if (buffer.pubsync() != 0) {
    fail("the stream buffer could not flush");
  }
  const off_t length = lseek(sinkFd, 0, SEEK_END);
  std::string written(static_cast<std::size_t>(length), '\0');
  if (pread(sinkFd, &written[0], written.size(), 0) != length) {
    fail("cannot read the output file back");
  }
  return written;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  gbkToUtf8 = iconv_open("UTF-8", "GBK");
  sinkFd = memfd_create("gbk_output_fuzz", 0);
  if (utf8Locale == nullptr || gbkToUtf8 == reinterpret_cast<iconv_t>(-1) || sinkFd < 0) {
    fail("needs the C.UTF-8 locale, iconv's GBK and memfd_create");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  const auto mode = static_cast<Mode>(data[0] % kModeCount);
  const std::size_t sizeCount = std::min<std::size_t>(data[1] % 8, size - 2);
  const std::vector<std::size_t> sizes = pieceSizes(data + 2, sizeCount);
  const auto *text = reinterpret_cast<const char *>(data + 2 + sizeCount);
  const std::size_t textSize = size - 2 - sizeCount;

  std::setlocale(LC_CTYPE, mode == kUtf8InCLocale ? "C" : "C.UTF-8");
  const TextTarget target = mode == kUnchanged            ? TextTarget::Unchanged
                            : mode == kLocaleInUtf8Locale ? TextTarget::Locale
                                                          : TextTarget::Utf8;

  std::string pieced;
  {
    GbkConverter converter(target);
    std::size_t at = 0;
    for (std::size_t k = 0; at < textSize; ++k) {
      const std::size_t piece = std::min(sizes[k % sizes.size()], textSize - at);
      converter.convert(text + at, piece, pieced);
      at += piece;
    }
    converter.finish(pieced);
  }
  const std::string streamed = throughStreamBuffer(target, text, textSize, sizes);

  if (mode == kUnchanged) {
    const std::string original(text, textSize);
    if (pieced != original || streamed != original) {
      fail("GBK output was changed");
    }
    return 0;
  }
  bool endsWithLead = false;
  const std::string expected = expectedUtf8(data + 2 + sizeCount, textSize, endsWithLead);
  if (pieced != expected) {
    fail("the pieced conversion differs from the whole text's");
  }
  if (!validUtf8(pieced)) {
    fail("the conversion wrote invalid UTF-8");
  }
  // The stream buffer holds a final lead byte for a trail that may follow.
  const std::string expectedStreamed = endsWithLead ? expected.substr(0, expected.size() - 1) : expected;
  if (streamed != expectedStreamed) {
    fail("the stream buffer's output differs from the whole text's conversion");
  }
  return 0;
}
