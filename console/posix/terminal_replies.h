#ifndef VELLUM_CONSOLE_POSIX_TERMINAL_REPLIES_H
#define VELLUM_CONSOLE_POSIX_TERMINAL_REPLIES_H

// What a terminal answers when asked for its default colours (OSC 10 and
// 11) and, last, for its device attributes (DA), which every terminal
// answers: once that reply is in, no colour reply is still coming.  The
// answers come in on the terminal's input, among whatever keys the user
// types, in pieces of any size.

#include <cstddef>
#include <string>

// The queries, in the order the replies are expected.
extern const char kColourQueries[];

class TerminalReplies {
public:
  // Takes the next bytes from the terminal.  Replies are taken out whole,
  // however they are split; everything else is a key and is appended to
  // `keys`.  Bytes that may still become a reply are held back.
  void take(const char *bytes, std::size_t size, std::string &keys);

  // No more bytes are coming: what was held back as the start of an escape
  // sequence is a key after all (a lone Esc), unless it was unmistakably
  // the start of a reply, which is dropped.
  void finish(std::string &keys);

  // The device attributes reply has come.
  bool complete() const { return complete_; }

  // The colours as read, "rgb:RRRR/GGGG/BBBB" (1 to 4 hex digits each), or
  // empty when the terminal did not say.
  const std::string &foreground() const { return foreground_; }
  const std::string &background() const { return background_; }

private:
  enum class State { Ground, Escape, Csi, Osc, OscEscape };

  void endCsi(std::string &keys);
  void endOsc();

  State state_ = State::Ground;
  std::string pending_; // the escape sequence being read
  std::string foreground_;
  std::string background_;
  bool complete_ = false;
};

// Whether `value` is a colour as xterm reports it: "rgb:" and three
// components of 1 to 4 hex digits, separated by "/".
bool isReportedColour(const std::string &value);

#endif
