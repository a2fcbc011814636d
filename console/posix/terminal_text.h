#ifndef VELLUM_CONSOLE_GBK_TEXT_SINK_H
#define VELLUM_CONSOLE_GBK_TEXT_SINK_H

// The program's text is GBK.  A terminal whose locale is not GBK gets it
// converted while it is written, with the columns a code page 936 console
// would give: every double-byte character keeps its two columns.

#include <iconv.h>
#include <locale.h>

#include <cstddef>
#include <streambuf>
#include <string>

enum class TextTarget {
  Unchanged, // the terminal speaks GBK (or GB18030, CP936)
  Utf8,      // UTF-8, and the C/POSIX locale, as modern runtimes treat it
  Locale,    // any other encoding, through the C library's locale
};

// The target for a codeset name as nl_langinfo(CODESET) gives it.
TextTarget textTargetForCodeset(const char *codeset);

// Converts a GBK byte stream piece by piece; a double-byte character split
// between two pieces comes out whole.
class GbkConverter {
public:
  explicit GbkConverter(TextTarget target);
  ~GbkConverter();
  GbkConverter(const GbkConverter &) = delete;
  GbkConverter &operator=(const GbkConverter &) = delete;

  // Appends the converted bytes to `out`.  A lead byte at the end of the
  // piece is held back until its trail byte arrives.
  void convert(const char *data, std::size_t size, std::string &out);

  // The text has ended: a lead byte still held back becomes a placeholder.
  void finish(std::string &out);

private:
  void appendCharacter(unsigned char lead, unsigned char trail, std::string &out);
  int widthOf(wchar_t character) const;

  TextTarget target_;
  int heldLead_ = -1;
  iconv_t decoder_;
  bool decoderOpened_ = false;
  // UTF-8 widths when the current locale is not UTF-8 itself (C, POSIX).
  locale_t utf8Locale_ = nullptr;
};

// A stream buffer under std::cout that writes converted text to a file
// descriptor.  Flushing the stream writes everything held so far.
class GbkOutputBuf : public std::streambuf {
public:
  GbkOutputBuf(int fd, TextTarget target);

protected:
  int_type overflow(int_type c) override;
  int sync() override;

private:
  bool writeOut();

  int fd_;
  bool unchanged_;
  GbkConverter converter_;
  char buffer_[4096];
  std::string converted_;
};

#endif
