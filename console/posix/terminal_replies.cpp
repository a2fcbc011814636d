#include "console/posix/terminal_replies.h"

#include <cctype>

// Foreground, background, then the device attributes, which every terminal
// answers last.
const char kColourQueries[] = "\033]10;?\033\\\033]11;?\033\\\033[c";

namespace {

// Longer than any reply: anything longer is not one.
const std::size_t kLongestReply = 96;

const char kEscape = '\033';
const char kBell = '\007';

} // namespace

bool isReportedColour(const std::string &value) {
  if (value.compare(0, 4, "rgb:") != 0) {
    return false;
  }
  int components = 0;
  std::size_t digits = 0;
  for (std::size_t i = 4; i <= value.size(); ++i) {
    if (i == value.size() || value[i] == '/') {
      if (digits < 1 || digits > 4) {
        return false;
      }
      ++components;
      digits = 0;
    } else if (std::isxdigit(static_cast<unsigned char>(value[i])) != 0) {
      ++digits;
    } else {
      return false;
    }
  }
  return components == 3;
}

void TerminalReplies::take(const char *bytes, std::size_t size, std::string &keys) {
  for (std::size_t i = 0; i < size; ++i) {
    const char c = bytes[i];
    switch (state_) {
    case State::Ground:
      if (c == kEscape) {
        pending_.assign(1, c);
        state_ = State::Escape;
      } else {
        keys.push_back(c);
      }
      break;
    case State::Escape:
      pending_.push_back(c);
      if (c == '[') {
        state_ = State::Csi;
      } else if (c == ']') {
        state_ = State::Osc;
      } else {
        // Alt and a key, or Esc and a key: not a reply.
        keys += pending_;
        state_ = State::Ground;
      }
      break;
    case State::Csi:
      pending_.push_back(c);
      if (c >= 0x40 && c <= 0x7E) {
        endCsi(keys);
      } else if (pending_.size() > kLongestReply) {
        keys += pending_;
        state_ = State::Ground;
      }
      break;
    case State::Osc:
      if (c == kBell) {
        endOsc();
      } else if (c == kEscape) {
        state_ = State::OscEscape;
      } else if (pending_.size() < kLongestReply) {
        pending_.push_back(c);
      }
      break;
    case State::OscEscape:
      // ESC \ ends it; an ESC followed by anything else ends it too, and
      // starts the next sequence.
      endOsc();
      if (c != '\\') {
        pending_.assign(1, kEscape);
        state_ = State::Escape;
        take(&c, 1, keys);
      }
      break;
    }
  }
}

void TerminalReplies::finish(std::string &keys) {
  if (state_ == State::Escape || state_ == State::Csi) {
    keys += pending_;
  }
  pending_.clear();
  state_ = State::Ground;
}

void TerminalReplies::endCsi(std::string &keys) {
  // The device attributes: ESC [ ? Ps ; ... c
  const bool attributes = pending_.size() >= 4 && pending_[2] == '?' && pending_.back() == 'c';
  if (attributes) {
    complete_ = true;
  } else {
    keys += pending_;
  }
  pending_.clear();
  state_ = State::Ground;
}

void TerminalReplies::endOsc() {
  // pending_ is ESC ] and the text: "10;rgb:..." or "11;rgb:...".  Any
  // other operating system command coming in is an answer too, and no key.
  const std::string text = pending_.substr(2);
  if (text.compare(0, 3, "10;") == 0 && isReportedColour(text.substr(3))) {
    foreground_ = text.substr(3);
  } else if (text.compare(0, 3, "11;") == 0 && isReportedColour(text.substr(3))) {
    background_ = text.substr(3);
  }
  pending_.clear();
  state_ = State::Ground;
}
