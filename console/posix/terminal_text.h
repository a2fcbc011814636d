#ifndef VELLUM_CONSOLE_POSIX_TERMINAL_TEXT_H
#define VELLUM_CONSOLE_POSIX_TERMINAL_TEXT_H

// The program's text is UTF-8.  It is converted for the terminal while it
// is written, keeping the columns a Chinese (code page 936) console gives
// it: every non-ASCII character takes two.

#include <iconv.h>
#include <locale.h>

#include <cstddef>
#include <string>

enum class TextTarget {
  Utf8,   // UTF-8, and the C/POSIX locale, as modern runtimes treat it
  Gbk,    // GBK, GB18030 or CP936: the very bytes a code page 936 console takes
  Locale, // any other encoding, through iconv to the locale's codeset
};

// The length of the UTF-8 sequence that `lead` starts, or 0 when no
// character starts with it.
std::size_t utf8SequenceLength(unsigned char lead);

// The target for a codeset name as nl_langinfo(CODESET) gives it.
TextTarget textTargetForCodeset(const char *codeset);

// Converts UTF-8 text piece by piece.  A character split between two
// pieces comes out whole.  A byte that cannot be part of a character
// becomes "?" (one column, as the byte would have taken); a character the
// terminal cannot show becomes "??", the two columns it should have had.
class TextConverter {
public:
  // `codeset` names the terminal's encoding for the Locale target.
  TextConverter(TextTarget target, const char *codeset);
  ~TextConverter();
  TextConverter(const TextConverter &) = delete;
  TextConverter &operator=(const TextConverter &) = delete;

  // Appends the converted text to `out`.  An unfinished character at the
  // end of the piece is held back until the rest of it arrives.
  void convert(const char *data, std::size_t size, std::string &out);

  // The text has ended: an unfinished character still held back becomes "?".
  void finish(std::string &out);

private:
  // What one character becomes, worked out once and kept: the same few
  // hundred characters come back on every screen.
  struct Shown {
    char32_t codePoint = 0; // 0: nothing kept here yet
    unsigned char length = 0;
    char bytes[15] = {};
  };

  void appendCharacter(const char *utf8, std::size_t length, std::string &out);
  void show(const char *utf8, std::size_t length, Shown &shown);
  bool openConversions();
  int columnsOf(const char *shown, std::size_t length);

  TextTarget target_;
  std::string codeset_;
  char held_[4] = {};
  std::size_t heldLength_ = 0;
  // Opened at the first non-ASCII character, once, whether or not that works.
  bool opened_ = false;
  iconv_t encoder_;
  // The locale whose wcwidth measures the converted text: the program's own,
  // or a UTF-8 one when that is the C/POSIX locale.
  locale_t widthLocale_ = nullptr;
  bool widthsByTable_ = false;
  Shown shown_[256];
};

#endif
