// What happens to the input that comes after the key that ended a pause,
// by when it comes: dropped as part of that key, or kept as the user's next
// answer.  Times are milliseconds after the key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/posix/pause_settle.h"

namespace {

struct Input {
  long long at;
  std::string bytes;
};

struct Outcome {
  std::string kept;
  long long over; // when the terminal gets its own modes back
};

// Plays the pause out as the caller does: waits as long as it is told, and
// hands over each input when its time comes.
Outcome play(const std::string &key, const std::vector<Input> &inputs) {
  PauseSettle settle(key.data(), key.size(), 0);
  Outcome outcome{"", -1};
  long long now = 0;
  std::size_t next = 0;
  while (!settle.over()) {
    const long long until = now + settle.waitFrom(now);
    if (next < inputs.size() && inputs[next].at <= until) {
      now = inputs[next].at;
      settle.take(inputs[next].bytes.data(), inputs[next].bytes.size(), now, outcome.kept);
      ++next;
    } else {
      now = until;
      settle.quiet(now, outcome.kept);
    }
  }
  outcome.over = now;
  return outcome;
}

// A held key: the first repeat after the keyboard's delay, then one every
// `interval`, `count` of them.
std::vector<Input> held(const std::string &key, long long delay, long long interval, int count) {
  std::vector<Input> inputs;
  for (int i = 0; i < count; ++i) {
    inputs.push_back({delay + i * interval, key});
  }
  return inputs;
}

TEST(PauseSettle, TheRestOfAnEscapeSequenceIsPartOfTheKeyHoweverLate) {
  struct Case {
    const char *name;
    std::string key;
    std::vector<Input> rest;
  };
  const Case cases[] = {
      {"Up, its rest 35 ms late", "\033", {{35, "[A"}}},
      {"Up, its rest 60 ms late", "\033", {{60, "[A"}}},
      {"Up, its rest 150 ms late", "\033", {{150, "[A"}}},
      {"F1 in application mode, 150 ms late", "\033", {{150, "OP"}}},
      {"F5 in three pieces", "\033", {{120, "[1"}, {250, "5~"}}},
      {"F5 cut after its parameter", "\033[15", {{200, "~"}}},
      {"a Chinese character in two pieces", "\xe4", {{250, "\xb8\xad"}}},
      {"a paste in pieces", "hello", {{10, " wor"}, {25, "ld\n"}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = play(c.key, c.rest);
    EXPECT_EQ(outcome.kept, "");
  }
}

TEST(PauseSettle, ALoneEscapeIsAKeyAndWhatIsTypedAfterItIsKept) {
  EXPECT_EQ(play("\033", {{120, "8"}}).kept, "8");
  EXPECT_EQ(play("\033", {}).kept, "");
  // Esc, then the user's answer 200 ms later that happens to start with
  // nothing a sequence continues with.
  EXPECT_EQ(play("\033", {{200, "1"}, {320, "2"}}).kept, "1");
}

TEST(PauseSettle, TheNextAnswerTypedAtOnceIsKeptAndEndsThePause) {
  const Outcome outcome = play("k", {{90, "1"}, {200, "2"}});
  EXPECT_EQ(outcome.kept, "1");
  EXPECT_EQ(outcome.over, 90) << "a person typing on must not wait";
}

TEST(PauseSettle, AHeldKeysRepeatsAreDroppedUntilItIsLetGo) {
  struct Case {
    const char *name;
    std::string key;
    long long delay;
    long long interval;
  };
  const Case cases[] = {
      {"X's default: 660 ms, then 25 a second", "k", 660, 40},
      {"GNOME's: 500 ms, then 30 a second", "k", 500, 33},
      {"a console's: 250 ms, then 30 a second", " ", 250, 33},
      {"an arrow key", "\033[A", 500, 33},
      {"Enter", "\n", 500, 33},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Input> inputs = held(c.key, c.delay, c.interval, 60); // two seconds held
    const long long letGo = inputs.back().at;
    inputs.push_back({letGo + 400, "7"});
    const Outcome outcome = play(c.key, inputs);
    EXPECT_EQ(outcome.kept, "") << "a repeat reached the prompt";
    EXPECT_GT(outcome.over, letGo) << "the prompt took a line while the key was still held";
    EXPECT_LT(outcome.over, letGo + 400);
  }
}

TEST(PauseSettle, TheSameKeyPressedAgainOnPurposeIsKept) {
  // "1" ends the pause, then "1" and "2" are typed for entry 12.
  EXPECT_EQ(play("1", {{300, "1"}, {420, "2"}}).kept, "1");
  // Pressed again alone: kept once it is clear no repeat follows.
  const Outcome outcome = play("1", {{300, "1"}});
  EXPECT_EQ(outcome.kept, "1");
  EXPECT_EQ(outcome.over, 300 + PauseSettle::kRepeatGapMs);
  // Straight after another key: both are the answer.
  EXPECT_EQ(play("1", {{300, "1"}, {330, "4"}}).kept, "14");
}

TEST(PauseSettle, QuietEndsTheRawTimeSoonAfterTheRepeatDelay) {
  EXPECT_EQ(play("k", {}).over, PauseSettle::kRepeatWatchMs);
  // A paste is no key that can be held: only the quiet moment counts.
  EXPECT_EQ(play("a pasted line\n", {}).over, PauseSettle::kQuietMs);
}

TEST(PauseSettle, InputThatNeverStopsGivesThePromptBackAfterASecond) {
  std::vector<Input> endless;
  for (long long at = 10; at < 5000; at += 10) {
    endless.push_back({at, "paste "});
  }
  const Outcome outcome = play("paste ", endless);
  EXPECT_EQ(outcome.kept, "");
  EXPECT_LE(outcome.over, PauseSettle::kLongestMs + 10);
}

} // namespace
