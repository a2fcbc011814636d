// The program's UTF-8 text on a terminal: converted while written, each
// character keeping the two columns it has on a code page 936 console, and
// written only when the stream is flushed, with every error seen.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <istream>
#include <ostream>
#include <string>
#include <thread>

#include "console/posix/fd_streams.h"
#include "console/posix/terminal_text.h"

namespace {

std::string convertAll(TextTarget target, const std::string &utf8, const char *codeset = "UTF-8") {
  TextConverter converter(target, codeset);
  std::string out;
  converter.convert(utf8.data(), utf8.size(), out);
  converter.finish(out);
  return out;
}

TEST(TextTargetForCodeset, ChoosesByLocaleEncoding) {
  struct Case {
    const char *codeset;
    TextTarget target;
  };
  const Case cases[] = {
      {"GBK", TextTarget::Gbk},        {"GB18030", TextTarget::Gbk},       {"CP936", TextTarget::Gbk},
      {"gbk", TextTarget::Gbk},        {"UTF-8", TextTarget::Utf8},        {"utf8", TextTarget::Utf8},
      {"ANSI_X3.4-1968", TextTarget::Utf8}, {"US-ASCII", TextTarget::Utf8}, {"ISO-8859-1", TextTarget::Locale},
      {"BIG5", TextTarget::Locale},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.target, textTargetForCodeset(c.codeset)) << c.codeset;
  }
}

TEST(TextConverter, Utf8TerminalKeepsTwoColumnsPerCharacter) {
  struct Case {
    const char *utf8;
    const char *shown;
  };
  const Case cases[] = {
      {"plain ASCII, tabs\tand \x1b[96;49m sequences", "plain ASCII, tabs\tand \x1b[96;49m sequences"},
      {"520中国", "520中国"},
      {"，。", "，。"},     // full-width punctuation is two columns already
      {"☆", "☆ "},          // one column on a UTF-8 terminal: a space keeps the second
      {"|☆ ☆ ☆|", "|☆  ☆  ☆ |"},
      {"a\xcc\x81", "a??"}, // a combining accent takes no column of its own: shown as a console would
  };
  for (const Case &c : cases) {
    EXPECT_EQ(convertAll(TextTarget::Utf8, c.utf8), c.shown) << c.utf8;
  }
}

TEST(TextConverter, GbkTerminalGetsTheCodePage936Bytes) {
  struct Case {
    const char *utf8;
    std::string gbk;
  };
  const Case cases[] = {
      {"520中国", "520\xd6\xd0\xb9\xfa"},
      {"☆", "\xa1\xee"},
      {"，。", "\xa3\xac\xa1\xa3"},
      {"~~Bye~~\n", "~~Bye~~\n"},
      {"x\xf0\x9f\x98\x80y", "x??y"}, // no such character in GBK: two columns of placeholder
  };
  for (const Case &c : cases) {
    EXPECT_EQ(convertAll(TextTarget::Gbk, c.utf8), c.gbk) << c.utf8;
  }
}

TEST(TextConverter, OtherCodesetsGoThroughIconv) {
  // The test runs in the C locale: the converted bytes are measured there.
  EXPECT_EQ(convertAll(TextTarget::Locale, "a中b", "NO-SUCH-CODESET"), "a??b") << "no converter: placeholders";
  EXPECT_EQ(convertAll(TextTarget::Locale, "a中中b", "NO-SUCH-CODESET"), "a????b") << "and every time";
}

TEST(TextConverter, CharacterSplitAcrossPiecesComesOutWhole) {
  const std::string text = "a中☆\xf0\x9f\x98\x80" "b";
  const std::string whole = convertAll(TextTarget::Utf8, text);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    for (std::size_t second = cut; second <= text.size(); ++second) {
      TextConverter converter(TextTarget::Utf8, "UTF-8");
      std::string out;
      converter.convert(text.data(), cut, out);
      converter.convert(text.data() + cut, second - cut, out);
      converter.convert(text.data() + second, text.size() - second, out);
      converter.finish(out);
      EXPECT_EQ(out, whole) << "cut after bytes " << cut << " and " << second;
    }
  }
}

TEST(TextConverter, BytesThatAreNoCharacterBecomeOneQuestionMarkEach) {
  struct Case {
    std::string utf8;
    const char *shown;
  };
  const Case cases[] = {
      {"\x80", "?"},                 // a continuation byte alone
      {"\xff", "?"},                 // never in UTF-8
      {"\xc0\xaf", "??"},            // an overlong slash: neither byte starts a character
      {"\xed\xa0\x80", "???"},       // a surrogate
      {"\xf4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\xe4\xb8" "1", "?1"},        // an unfinished character stands for one column; the next byte stands
      {"\xe4\xb8\n", "?\n"},
      {"\xe4\xb8\xe4\xb8\xad", "?中"},
      {"x\xe4\xb8", "x?"},           // unfinished at the very end
  };
  for (const Case &c : cases) {
    EXPECT_EQ(convertAll(TextTarget::Utf8, c.utf8), c.shown);
  }
}

// A pipe whose read end the test holds.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds) {
      if (fd >= 0) {
        close(fd);
      }
    }
  }
  void closeEnd(int which) {
    close(fds[which]);
    fds[which] = -1;
  }
  std::string readAll() {
    std::string all;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
      all.append(buffer, static_cast<std::size_t>(n));
    }
    return all;
  }
};

TEST(TerminalOutputBuf, WritesOnlyWhenFlushed) {
  Pipe p;
  ASSERT_EQ(fcntl(p.fds[0], F_SETFL, O_NONBLOCK), 0);
  TerminalOutputBuf buf(p.fds[1], TextTarget::Utf8, "UTF-8");
  std::ostream out(&buf);
  out << "\xe4\xb8"; // half a character: held back across the flush
  out.flush();
  out << "\xad" << "\nrow two\n";
  char probe[8];
  EXPECT_EQ(read(p.fds[0], probe, sizeof probe), -1) << "nothing leaves before the flush";
  out.flush();
  EXPECT_TRUE(out.good());
  ASSERT_EQ(fcntl(p.fds[0], F_SETFL, 0), 0);
  p.closeEnd(1);
  EXPECT_EQ(p.readAll(), "中\nrow two\n");
  EXPECT_EQ(buf.error(), 0);
}

TEST(TerminalOutputBuf, NonBlockingOutputWaitsForTheReaderAndLosesNothing) {
  Pipe p;
  ASSERT_EQ(fcntl(p.fds[1], F_SETFL, O_NONBLOCK), 0);
  std::string text;
  for (int i = 0; text.size() < 300000; ++i) {
    text += "row " + std::to_string(i) + " 中国☆\n";
  }
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    ssize_t n;
    while ((n = read(p.fds[0], buffer, sizeof buffer)) > 0) {
      received.append(buffer, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  {
    TerminalOutputBuf buf(p.fds[1], TextTarget::Utf8, "UTF-8");
    std::ostream out(&buf);
    out << text << std::flush;
    EXPECT_TRUE(out.good());
    EXPECT_EQ(buf.error(), 0);
  }
  close(p.fds[1]);
  p.fds[1] = -1;
  reader.join();
  EXPECT_EQ(received, convertAll(TextTarget::Utf8, text));
}

TEST(TerminalOutputBuf, AFailedWriteFailsTheStreamAndNothingMoreIsTried) {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  {
    Pipe p;
    p.closeEnd(0);
    TerminalOutputBuf buf(p.fds[1], TextTarget::Utf8, "UTF-8");
    std::ostream out(&buf);
    out << "lost" << std::flush;
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buf.error(), EPIPE);
    // Another descriptor in the same place would not be written either.
    out.clear();
    out << "more" << std::flush;
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buf.error(), EPIPE);
  }
  {
    TerminalOutputBuf buf(-1, TextTarget::Utf8, "UTF-8");
    std::ostream out(&buf);
    out << "nowhere" << std::flush;
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buf.error(), EBADF);
  }
  sigaction(SIGPIPE, &previous, nullptr);
}

TEST(FdInputBuf, EndOfInputIsNoError) {
  Pipe p;
  ASSERT_EQ(write(p.fds[1], "12 x", 4), 4);
  p.closeEnd(1);
  FdInputBuf buf(p.fds[0], nullptr);
  std::istream in(&buf);
  int number = 0;
  std::string word;
  in >> number >> word;
  EXPECT_EQ(number, 12);
  EXPECT_EQ(word, "x");
  EXPECT_EQ(in.get(), std::char_traits<char>::eof());
  EXPECT_EQ(buf.error(), 0);
}

TEST(FdInputBuf, AReadErrorEndsTheStreamAndIsKept) {
  const int directory = open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  FdInputBuf buf(directory, nullptr);
  std::istream in(&buf);
  EXPECT_EQ(in.get(), std::char_traits<char>::eof());
  EXPECT_EQ(buf.error(), EISDIR);
  close(directory);
}

TEST(FdInputBuf, NonBlockingInputWaitsForTheRest) {
  Pipe p;
  ASSERT_EQ(fcntl(p.fds[0], F_SETFL, O_NONBLOCK), 0);
  ASSERT_EQ(write(p.fds[1], "9", 1), 1);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(write(p.fds[1], "\n\n24\n", 5), 5);
    close(p.fds[1]);
  });
  FdInputBuf buf(p.fds[0], nullptr);
  std::istream in(&buf);
  std::string all;
  std::getline(in, all, '\0');
  writer.join();
  p.fds[1] = -1;
  EXPECT_EQ(all, "9\n\n24\n");
  EXPECT_EQ(buf.error(), 0);
}

// The screen the input buffer flushes: counts the flushes that had text.
class CountingScreen : public std::streambuf {
public:
  explicit CountingScreen(bool fails) : fails_(fails) {}
  int writes = 0;

protected:
  int_type overflow(int_type c) override {
    pending_ = true;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char *, std::streamsize n) override {
    pending_ = true;
    return n;
  }
  int sync() override {
    writes += pending_ ? 1 : 0;
    pending_ = false;
    return fails_ ? -1 : 0;
  }

private:
  bool fails_;
  bool pending_ = false;
};

TEST(FdInputBuf, TextIsShownBeforeItWaitsButNotWhenInputIsThere) {
  Pipe p;
  CountingScreen screen(false);
  std::ostream shown(&screen);
  FdInputBuf buf(p.fds[0], &shown);
  std::istream in(&buf);

  // Typed ahead: the text can go with the next screen.
  ASSERT_EQ(write(p.fds[1], "7\n", 2), 2);
  shown << "menu";
  int number = 0;
  in >> number;
  EXPECT_EQ(number, 7);
  EXPECT_EQ(screen.writes, 0);

  // Nothing typed yet: the text is on the screen before the wait.
  shown << "picture";
  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(write(p.fds[1], "x", 1), 1);
  });
  in.ignore(1); // the newline after the 7
  EXPECT_EQ(in.get(), 'x');
  typist.join();
  EXPECT_EQ(screen.writes, 1);
}

TEST(FdInputBuf, NoWaitOnceTheScreenHasFailed) {
  Pipe p; // open, and nothing will ever be typed
  CountingScreen screen(true);
  std::ostream shown(&screen);
  FdInputBuf buf(p.fds[0], &shown);
  std::istream in(&buf);
  shown << "lost";
  EXPECT_EQ(in.get(), std::char_traits<char>::eof());
  EXPECT_TRUE(shown.bad());
  EXPECT_EQ(buf.error(), 0) << "reading itself did not fail";
}

TEST(FdInputBuf, TypedAheadInputCanBeDropped) {
  Pipe p;
  ASSERT_EQ(write(p.fds[1], "7\nkeys", 6), 6);
  p.closeEnd(1);
  FdInputBuf buf(p.fds[0], nullptr);
  std::istream in(&buf);
  int number = 0;
  in >> number;
  buf.discardBuffered();
  EXPECT_EQ(number, 7);
  EXPECT_EQ(in.get(), std::char_traits<char>::eof()) << "what was read ahead is gone";
}

} // namespace
