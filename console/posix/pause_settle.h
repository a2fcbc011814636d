#ifndef VELLUM_CONSOLE_POSIX_PAUSE_SETTLE_H
#define VELLUM_CONSOLE_POSIX_PAUSE_SETTLE_H

// After the key that ends a pause, the menu is drawn at once, but the
// terminal stays raw for a moment: what still belongs to that key must not
// reach the next prompt.  That is
//   - the rest of a paste, or of a key sent in pieces: input that follows
//     the last within a moment (kQuietMs);
//   - the rest of an escape sequence or a character, however late it comes
//     within kRestOfKeyMs: Esc, then "[A" 150 ms later over a slow link, is
//     one key, while a lone Esc is a key of its own;
//   - the auto-repeats of the very key, when it is held down: copies of it
//     that come at a keyboard's steady rate, from the first one after the
//     repeat delay (within kRepeatWatchMs) until the key is let go.
// Anything else is the user typing the next answer: it is kept, and the
// terminal goes back to its own modes at once.  A person who types on at
// once is never slowed down; only a press of the very same key waits a
// moment (kRepeatGapMs) to show that it is no repeat.
//
// Times are milliseconds on a monotonic clock.  The caller reads the
// terminal and asks how long to wait for more; this decides.

#include <cstddef>
#include <string>

class PauseSettle {
public:
  static constexpr int kQuietMs = 30;
  static constexpr int kRestOfKeyMs = 300;
  static constexpr int kRepeatWatchMs = 700;
  static constexpr int kRepeatGapMs = 80;
  // Whatever goes on coming that is not a held key: the prompt comes back
  // regardless.
  static constexpr int kLongestMs = 1000;

  // `bytes` were read at `now` and ended the pause.
  PauseSettle(const char *bytes, std::size_t size, long long now);

  // More input came at `now`.  What of it is the user's next answer is
  // appended to `kept`.
  void take(const char *bytes, std::size_t size, long long now, std::string &kept);

  // How long to wait from `now` for more input; 0 when the pause is over.
  // Nothing came while waiting: call quiet(), then ask again.
  long long waitFrom(long long now) const;
  void quiet(long long now, std::string &kept);

  bool over() const { return over_; }

private:
  void drop(const char *bytes, std::size_t size, long long now);
  bool isRepeat(const char *bytes, std::size_t size) const;
  long long deadline() const;

  long long started_;
  long long last_;
  std::string dropped_; // the first bytes, whose first key is the pause's
  std::string key_;     // that key once whole
  std::string tail_;    // the latest bytes dropped, to see how they end
  bool repeating_ = false;
  long long candidateAt_ = -1; // a copy of the key that may be its repeat
  std::string candidate_;
  bool single_ = false; // the pause ended on one key, not a paste
  bool over_ = false;
};

#endif
