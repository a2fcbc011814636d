#include "console/posix/pause_settle.h"

#include <algorithm>

#include "console/posix/terminal_text.h"

namespace {

const char kEscape = '\033';
// An unfinished sequence longer than this is no key.
const std::size_t kLongestKey = 64;

// The length of the key that starts at `at`: an escape sequence (CSI up to
// its final byte, SS3 and one byte, Esc and a byte), a UTF-8 character or
// one byte; 0 while it is unfinished.
std::size_t keyLength(const std::string &bytes, std::size_t at) {
  const std::size_t size = bytes.size();
  const auto c = static_cast<unsigned char>(bytes[at]);
  if (c == 0x1B) {
    if (at + 1 >= size) {
      return 0;
    }
    const char kind = bytes[at + 1];
    if (kind == '[') {
      std::size_t j = at + 2;
      while (j < size && (bytes[j] < 0x40 || bytes[j] > 0x7E)) {
        ++j;
      }
      return j < size ? j + 1 - at : 0;
    }
    if (kind == 'O') {
      return at + 2 < size ? 3 : 0;
    }
    return 2;
  }
  const std::size_t length = c < 0x80 || utf8SequenceLength(c) == 0 ? 1 : utf8SequenceLength(c);
  return at + length <= size ? length : 0;
}

} // namespace

PauseSettle::PauseSettle(const char *bytes, std::size_t size, long long now) : started_(now), last_(now) {
  drop(bytes, size, now);
  const std::string first(bytes, size);
  single_ = keyLength(first, 0) == size || keyLength(first, 0) == 0;
}

void PauseSettle::drop(const char *bytes, std::size_t size, long long now) {
  last_ = now;
  if (key_.empty() && dropped_.size() < kLongestKey) {
    dropped_.append(bytes, std::min(size, kLongestKey - dropped_.size()));
    const std::size_t first = keyLength(dropped_, 0);
    if (first > 0) {
      key_ = dropped_.substr(0, first);
    }
  }
  // Keep only an unfinished key at the end.
  tail_.append(bytes, size);
  std::size_t whole = 0;
  while (whole < tail_.size()) {
    const std::size_t length = keyLength(tail_, whole);
    if (length == 0) {
      break;
    }
    whole += length;
  }
  tail_.erase(0, whole);
  if (tail_.size() > kLongestKey) {
    tail_.clear();
  }
}

bool PauseSettle::isRepeat(const char *bytes, std::size_t size) const {
  if (key_.empty() || size == 0 || size % key_.size() != 0) {
    return false;
  }
  for (std::size_t at = 0; at < size; at += key_.size()) {
    if (key_.compare(0, key_.size(), bytes + at, key_.size()) != 0) {
      return false;
    }
  }
  return true;
}

void PauseSettle::take(const char *bytes, std::size_t size, long long now, std::string &kept) {
  if (over_ || size == 0) {
    return;
  }
  const long long gap = now - last_;
  const bool loneEscape = tail_.size() == 1 && tail_[0] == kEscape;
  if (!tail_.empty() && gap <= kRestOfKeyMs) {
    // The rest of an escape sequence or a character, however late.  After
    // a lone Esc only what continues a sequence is its rest.
    if (!loneEscape || bytes[0] == '[' || bytes[0] == 'O') {
      drop(bytes, size, now);
      return;
    }
  }
  if (loneEscape && key_.empty()) {
    key_.assign(1, kEscape); // the Esc key itself
  }
  tail_.clear();
  if (candidateAt_ >= 0) {
    if (isRepeat(bytes, size)) {
      // Two copies at a keyboard's rate: the key is held down.
      repeating_ = true;
      candidateAt_ = -1;
      candidate_.clear();
      drop(bytes, size, now);
      return;
    }
    // The copy was pressed on purpose, and so is what follows it.
    kept += candidate_;
    kept.append(bytes, size);
    over_ = true;
    return;
  }
  if (repeating_ && isRepeat(bytes, size)) {
    drop(bytes, size, now);
    return;
  }
  if (!repeating_ && now - started_ >= kLongestMs) {
    // Input that never stops: the prompt comes back regardless.
    over_ = true;
    return;
  }
  if (gap <= kQuietMs) {
    drop(bytes, size, now); // the rest of a paste, or of a key in pieces
    return;
  }
  if (single_ && !repeating_ && now - started_ <= kRepeatWatchMs && isRepeat(bytes, size)) {
    // Maybe the first auto-repeat: a second copy soon after will tell.
    candidateAt_ = now;
    candidate_.assign(bytes, size);
    last_ = now;
    return;
  }
  kept.append(bytes, size);
  over_ = true;
}

long long PauseSettle::deadline() const {
  long long until = last_ + kQuietMs;
  if (!tail_.empty()) {
    until = std::max(until, last_ + kRestOfKeyMs);
  }
  if (candidateAt_ >= 0) {
    return std::max(until, candidateAt_ + kRepeatGapMs);
  }
  if (repeating_) {
    return std::max(until, last_ + kRepeatGapMs);
  }
  if (single_) {
    until = std::max(until, started_ + kRepeatWatchMs);
  }
  return std::min(until, started_ + kLongestMs);
}

long long PauseSettle::waitFrom(long long now) const { return over_ ? 0 : std::max(0LL, deadline() - now); }

void PauseSettle::quiet(long long now, std::string &kept) {
  if (over_ || deadline() > now) {
    return;
  }
  // A copy of the key with no second one after it was pressed on purpose.
  kept += candidate_;
  candidate_.clear();
  candidateAt_ = -1;
  over_ = true;
}
