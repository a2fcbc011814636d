/*
 * Collects the UTF-8 text written to std::cout and hands on only its whole characters when the
 * buffer is flushed or full. A console gets UTF-16 through WriteConsoleW while a ConsoleHold is
 * held; any other handle gets code page bytes through WriteFile. An unfinished character is kept
 * at the front of the buffer for the next write.
 */
#include "console/windows/console_streams.h"

#include <cstring>

#include "console/windows/console_attributes.h"

namespace {

// Hands the units to `write` until it has taken them all.  The system's
// error code when it fails, 0 when all were written.
template <typename Unit, typename Write> DWORD writeAll(const Unit *data, int count, Write write) {
  while (count > 0) {
    DWORD written = 0;
    // A write that reports zero units ends with an error, so the loop cannot spin forever.
    if (!write(data, static_cast<DWORD>(count), &written) || written == 0) {
      return GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
    }
    data += written;
    count -= static_cast<int>(written);
  }
  return 0;
}

} // namespace

std::size_t wholeCharactersLength(const char *bytes, std::size_t size) {
  std::size_t start = size;
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto c = static_cast<unsigned char>(bytes[size - back]);
    if ((c & 0xC0) != 0x80) {
      start = size - back;
      break;
    }
  }
  if (start == size) {
    return size;
  }
  const auto lead = static_cast<unsigned char>(bytes[start]);
  // For 'a', E4, B8 (size 3), start is 1 and E4 needs 3 bytes but only 2 are there, so 1 is
  // returned.
  const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return size - start >= needed ? size : start;
}

ConsoleOutputBuf::ConsoleOutputBuf(HANDLE handle, UINT codePage) : handle_(handle), codePage_(codePage) {
  setp(bytes_, bytes_ + kSize);
}

ConsoleOutputBuf::int_type ConsoleOutputBuf::overflow(int_type c) {
  if (!writeOut()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int ConsoleOutputBuf::sync() { return writeOut() ? 0 : -1; }

// Converts and writes all whole characters; an unfinished one stays at the
// front of the buffer and joins the next write.
bool ConsoleOutputBuf::writeOut() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  // After an error, every pending byte counts as whole, so it is dropped below rather than kept.
  const std::size_t whole = error_ == 0 ? wholeCharactersLength(bytes_, pending) : pending;
  if (error_ == 0 && whole > 0) {
    const int wideCount = MultiByteToWideChar(CP_UTF8, 0, bytes_, static_cast<int>(whole), wide_, kSize);
    if (codePage_ == kConsoleUtf16) {
      const ConsoleHold hold;
      error_ = writeAll(wide_, wideCount, [this](const wchar_t *text, DWORD size, DWORD *written) {
        return WriteConsoleW(handle_, text, size, written, nullptr) != 0;
      });
    } else {
      const int count = WideCharToMultiByte(codePage_, 0, wide_, wideCount, narrow_, sizeof narrow_, nullptr, nullptr);
      error_ = writeAll(narrow_, count, [this](const char *bytes, DWORD size, DWORD *written) {
        return WriteFile(handle_, bytes, size, written, nullptr) != 0;
      });
    }
  }
  const std::size_t rest = pending - whole;
  // The unfinished character moves to the front, and the put pointer is set just past it.
  std::memmove(bytes_, bytes_ + whole, rest);
  setp(bytes_, bytes_ + kSize);
  pbump(static_cast<int>(rest));
  return error_ == 0;
}
