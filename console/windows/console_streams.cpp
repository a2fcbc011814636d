#include "console/windows/console_streams.h"

#include <cstring>

#include "console/windows/console_attributes.h"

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

bool ConsoleOutputBuf::writeWide(int count) {
  const ConsoleHold hold;
  const wchar_t *text = wide_;
  while (count > 0) {
    DWORD written = 0;
    if (WriteConsoleW(handle_, text, static_cast<DWORD>(count), &written, nullptr) == 0 || written == 0) {
      error_ = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
      return false;
    }
    text += written;
    count -= static_cast<int>(written);
  }
  return true;
}

bool ConsoleOutputBuf::writeBytes(const char *data, int count) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteFile(handle_, data, static_cast<DWORD>(count), &written, nullptr) == 0 || written == 0) {
      error_ = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
      return false;
    }
    data += written;
    count -= static_cast<int>(written);
  }
  return true;
}

// Converts and writes all whole characters; an unfinished one stays at the
// front of the buffer and joins the next write.
bool ConsoleOutputBuf::writeOut() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  const std::size_t whole = error_ == 0 ? wholeCharactersLength(bytes_, pending) : pending;
  if (error_ == 0 && whole > 0) {
    const int wideCount = MultiByteToWideChar(CP_UTF8, 0, bytes_, static_cast<int>(whole), wide_, kSize);
    if (codePage_ == kConsoleUtf16) {
      writeWide(wideCount);
    } else {
      const int count =
          WideCharToMultiByte(codePage_, 0, wide_, wideCount, narrow_, sizeof narrow_, nullptr, nullptr);
      writeBytes(narrow_, count);
    }
  }
  const std::size_t rest = pending - whole;
  std::memmove(bytes_, bytes_ + whole, rest);
  setp(bytes_, bytes_ + kSize);
  pbump(static_cast<int>(rest));
  return error_ == 0;
}
