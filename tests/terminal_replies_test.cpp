// What a terminal answers to the colour queries, taken out of its input
// however it arrives, with the user's keys left as they were typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/posix/terminal_replies.h"

namespace {

// What one TerminalReplies run left behind: the bytes passed through as keys, the two colour
// strings, and whether it saw the end of the answer.
struct Heard {
  std::string keys;
  std::string foreground;
  std::string background;
  bool complete;
};

// Feeds `input` in pieces of `piece` bytes (0: all at once).
Heard hear(const std::string &input, std::size_t piece = 0) {
  TerminalReplies replies;
  Heard heard;
  // Piece 0 means one take call with the whole input. min shortens the last piece, so 13 bytes in
  // pieces of 5 go as 5, 5, 3. An empty input skips take entirely.
  const std::size_t step = piece == 0 ? input.size() : piece;
  for (std::size_t at = 0; at < input.size(); at += step) {
    replies.take(input.data() + at, std::min(step, input.size() - at), heard.keys);
  }
  // finish follows the last take with the same keys string; the cases ending in a lone Esc or an
  // unfinished F5 expect those bytes in keys by then.
  replies.finish(heard.keys);
  heard.foreground = replies.foreground();
  heard.background = replies.background();
  heard.complete = replies.complete();
  return heard;
}

// Two colour replies ended by ESC \, then a device attributes reply ending in c; the cases below
// count only that last reply as completing the answer.
const char kXtermAnswer[] = "\033]10;rgb:0000/0000/0000\033\\\033]11;rgb:ffff/ffff/dddd\033\\"
                            "\033[?64;1;2;6;9;15;16;17;18;21;22;28c";

TEST(TerminalReplies, ColoursAndTheEndOfTheAnswerHoweverTheyAreSplit) {
  // Sizes like 1, 7 and 13 cut inside the escape sequences and their terminators, and splitting
  // must not change what is heard.
  for (std::size_t piece : {0u, 1u, 2u, 3u, 5u, 7u, 13u}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    const Heard heard = hear(kXtermAnswer, piece);
    EXPECT_EQ(heard.foreground, "rgb:0000/0000/0000");
    EXPECT_EQ(heard.background, "rgb:ffff/ffff/dddd");
    EXPECT_TRUE(heard.complete);
    EXPECT_EQ(heard.keys, "");
  }
}

TEST(TerminalReplies, WhatTerminalsAnswer) {
  struct Case {
    const char *name;
    const char *input;
    const char *foreground;
    const char *background;
    bool complete;
  };
  // Colours need three components of one to four hex digits. Any other reply, including another
  // command's answer, yields no colour and still never reaches keys.
  const Case cases[] = {
      {"ended by BEL", "\033]11;rgb:1/2/3\007\033[?1;2c", "", "rgb:1/2/3", true},
      {"two hex digits", "\033]10;rgb:ab/cd/ef\033\\\033[?6c", "rgb:ab/cd/ef", "", true},
      {"only the device attributes", "\033[?1;2c", "", "", true},
      {"nothing yet", "", "", "", false},
      {"colours, no end yet", "\033]10;rgb:0/0/0\007", "rgb:0/0/0", "", false},
      {"five digits is no colour", "\033]11;rgb:fffff/0/0\007\033[?6c", "", "", true},
      {"two components is no colour", "\033]11;rgb:ff/00\007\033[?6c", "", "", true},
      {"another report is no colour", "\033]11;#ffffff\007\033[?6c", "", "", true},
      {"another command's answer", "\033]4;1;rgb:cd/00/00\007\033[?6c", "", "", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Heard heard = hear(c.input);
    EXPECT_EQ(heard.foreground, c.foreground);
    EXPECT_EQ(heard.background, c.background);
    EXPECT_EQ(heard.complete, c.complete);
    EXPECT_EQ(heard.keys, "");
  }
}

TEST(TerminalReplies, KeysTypedMeanwhileAreKeptInOrder) {
  struct Case {
    const char *name;
    std::string input;
    const char *keys;
  };
  const Case cases[] = {
      {"a choice around the answer", std::string("1") + kXtermAnswer + "2\r", "12\r"},
      {"an arrow key", std::string("\033[A") + kXtermAnswer, "\033[A"},
      {"an application-mode arrow", std::string(kXtermAnswer) + "\033OB", "\033OB"},
      {"Alt and a key", std::string("\033x") + kXtermAnswer, "\033x"},
      {"a lone Esc last", std::string(kXtermAnswer) + "\033", "\033"},
      {"F5 unfinished at the end", std::string(kXtermAnswer) + "\033[15", "\033[15"},
      {"Chinese", std::string("中") + kXtermAnswer, "中"},
  };
  for (const Case &c : cases) {
    // Each input runs whole and byte by byte, so a key sequence split across calls must come out
    // unchanged.
    for (std::size_t piece : {0u, 1u}) {
      SCOPED_TRACE(std::string(c.name) + (piece != 0 ? ", byte by byte" : ""));
      const Heard heard = hear(c.input, piece);
      EXPECT_EQ(heard.keys, c.keys);
      EXPECT_TRUE(heard.complete);
      EXPECT_EQ(heard.background, "rgb:ffff/ffff/dddd");
    }
  }
}

TEST(TerminalReplies, AnAnswerCutShortIsDroppedNotTakenForKeys) {
  // The background reply never ends, so it must be dropped rather than given back as keys.
  const Heard heard = hear("\033]11;rgb:ffff/ff");
  EXPECT_EQ(heard.keys, "");
  EXPECT_EQ(heard.background, "");
  EXPECT_FALSE(heard.complete);
}

} // namespace
