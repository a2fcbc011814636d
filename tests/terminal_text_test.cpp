// GBK text on terminals that do not speak GBK: converted while written,
// each character keeping the two columns it has on a code page 936 console.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "console/posix/terminal_text.h"

namespace {

std::string convertAll(TextTarget target, const std::string &gbk) {
  GbkConverter converter(target);
  std::string out;
  converter.convert(gbk.data(), gbk.size(), out);
  converter.finish(out);
  return out;
}

TEST(TextTargetForCodeset, ChoosesByLocaleEncoding) {
  struct Case {
    const char *codeset;
    TextTarget target;
  };
  const Case cases[] = {
      {"GBK", TextTarget::Unchanged},       {"GB18030", TextTarget::Unchanged}, {"CP936", TextTarget::Unchanged},
      {"gbk", TextTarget::Unchanged},       {"UTF-8", TextTarget::Utf8},        {"utf8", TextTarget::Utf8},
      {"ANSI_X3.4-1968", TextTarget::Utf8}, {"US-ASCII", TextTarget::Utf8},     {"ISO-8859-1", TextTarget::Locale},
      {"BIG5", TextTarget::Locale},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.target, textTargetForCodeset(c.codeset)) << c.codeset;
  }
}

TEST(GbkConverter, ConvertsToUtf8KeepingTwoColumnsPerCharacter) {
  struct Case {
    const char *gbk; // compiled as GBK
    const char *utf8;
  };
  const Case cases[] = {
      {"plain ASCII, tabs\tand \x1b[96;49m sequences", "plain ASCII, tabs\tand \x1b[96;49m sequences"},
      {"520中国", "520\xe4\xb8\xad\xe5\x9b\xbd"},
      {"，。", "\xef\xbc\x8c\xe3\x80\x82"}, // full-width punctuation is two columns already
      {"☆", "\xe2\x98\x86 "},               // one column on a UTF-8 terminal: a space keeps the second
      {"|☆ ☆ ☆|", "|\xe2\x98\x86  \xe2\x98\x86  \xe2\x98\x86 |"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(convertAll(TextTarget::Utf8, c.gbk), c.utf8) << c.utf8;
  }
}

TEST(GbkConverter, UnchangedTargetPassesEveryByte) {
  const std::string bytes("\x81\x40 \xff\x80\xd6\xd0\xd6", 8);
  EXPECT_EQ(convertAll(TextTarget::Unchanged, bytes), bytes);
}

TEST(GbkConverter, CharacterSplitAcrossWritesComesOutWhole) {
  const std::string text = "a中b";
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    GbkConverter converter(TextTarget::Utf8);
    std::string out;
    converter.convert(text.data(), cut, out);
    converter.convert(text.data() + cut, text.size() - cut, out);
    converter.finish(out);
    EXPECT_EQ(out, "a\xe4\xb8\xad" "b") << "cut after byte " << cut;
  }
}

TEST(GbkConverter, InvalidBytesBecomeQuestionMarks) {
  struct Case {
    std::string gbk;
    const char *utf8;
  };
  const Case cases[] = {
      {std::string("\x80"), "?"},                 // not a lead byte
      {std::string("\xff"), "?"},
      {std::string("\xd6" "1"), "?1"},            // lead byte without its trail: the next byte stands
      {std::string("\xd6\n"), "?\n"},
      {std::string("\xd6\x7f"), "?\x7f"},
      {std::string("\xd6\xff"), "??"},
      {std::string("x\xd6"), "x?"},               // a lead byte at the very end
      {std::string("\xa2\xa0"), "??"},            // well formed but unassigned: two columns kept
  };
  for (const Case &c : cases) {
    EXPECT_EQ(convertAll(TextTarget::Utf8, c.gbk), c.utf8);
  }
}

TEST(GbkOutputBuf, WritesConvertedTextOnFlush) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  {
    GbkOutputBuf buf(fds[1], TextTarget::Utf8);
    std::ostream out(&buf);
    out << "\xd6"; // half a character: held back
    out.flush();
    out << "\xd0" << "\n" << std::flush;
  }
  close(fds[1]);
  char read_back[16] = {};
  const ssize_t n = read(fds[0], read_back, sizeof read_back);
  close(fds[0]);
  EXPECT_EQ(std::string(read_back, static_cast<std::size_t>(n > 0 ? n : 0)), "\xe4\xb8\xad\n");
}

} // namespace
