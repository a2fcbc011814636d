// Parts of the Windows console on their own, run under Wine: text split
// between two fills of the stream buffer leaves in whole characters, and
// the colours each cell gets back at the end.

#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "console/windows/console_attributes.h"
#include "console/windows/console_streams.h"

namespace {

int failures = 0;

void expect(bool ok, const std::string &what) {
  if (!ok) {
    std::fprintf(stderr, "FAIL %s\n", what.c_str());
    ++failures;
  }
}

// One character of each UTF-8 length; the 4-byte ones are surrogate pairs
// in UTF-16.
const char *const kCharacters[] = {"a", "\xC3\xA9" /* é */, "\xE4\xB8\xAD" /* 中 */, "\xF0\x9F\x98\x80" /* U+1F600 */,
                                   "\xF0\xA0\x80\x80" /* U+20000 */};

// A buffer that ends inside a character is cut before it; one that ends
// with a whole character is taken whole.
void splitterCutsBeforeUnfinishedCharacters() {
  for (const char *character : kCharacters) {
    const std::size_t length = std::strlen(character);
    for (std::size_t present = 1; present <= length; ++present) {
      const std::string text = std::string("xy") + std::string(character, present);
      const std::size_t expected = present == length ? text.size() : 2;
      const std::size_t got = wholeCharactersLength(text.data(), text.size());
      expect(got == expected, "wholeCharactersLength: " + std::to_string(present) + " of the " +
                                  std::to_string(length) + " bytes of \"" + character + "\" after \"xy\" gave " +
                                  std::to_string(got) + ", not " + std::to_string(expected));
    }
  }
  expect(wholeCharactersLength("", 0) == 0, "wholeCharactersLength of nothing is not 0");
}

std::string readFile(const wchar_t *path) {
  const HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (file != INVALID_HANDLE_VALUE && ReadFile(file, chunk, sizeof chunk, &got, nullptr) != 0 && got > 0) {
    bytes.append(chunk, got);
  }
  CloseHandle(file);
  return bytes;
}

// Through the buffer into a file as UTF-8, every character of every length
// comes out as it went in, however a fill of the buffer cuts it.
void charactersAcrossFillsComeOutWhole() {
  wchar_t directory[MAX_PATH];
  wchar_t path[MAX_PATH];
  if (GetTempPathW(MAX_PATH, directory) == 0 || GetTempFileNameW(directory, L"vel", 0, path) == 0) {
    expect(false, "no temporary file");
    return;
  }
  for (const char *character : kCharacters) {
    const std::size_t length = std::strlen(character);
    for (std::size_t cut = 1; cut < length; ++cut) {
      const std::string text =
          std::string(ConsoleOutputBuf::kSize - cut, '.') + character + "|" + character + character + "\n";
      const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      {
        const auto buffer = std::make_unique<ConsoleOutputBuf>(file, CP_UTF8);
        std::ostream out(buffer.get());
        out << text << std::flush;
        expect(buffer->error() == 0, "the write failed");
      }
      CloseHandle(file);
      const std::string written = readFile(path);
      std::size_t differs = 0;
      while (differs < text.size() && differs < written.size() && text[differs] == written[differs]) {
        ++differs;
      }
      expect(written == text, "\"" + std::string(character) + "\" cut after " + std::to_string(cut) +
                                  " bytes: the output differs from byte " + std::to_string(differs) + " on (" +
                                  std::to_string(written.size()) + " bytes written of " + std::to_string(text.size()) +
                                  ")");
    }
  }
  DeleteFileW(path);
}

std::string hex(WORD attribute) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", attribute);
  return text;
}

// Scheme 5f (bright white on purple) given back to a console that started
// dark yellow on dark grey.  The console marks the halves of a
// double-width character in the bits above the colours.
void cellsGetTheirColoursBack() {
  const WORD scheme = 0x5F;
  const struct {
    WORD cell;
    WORD start;
    WORD expected;
    const char *what;
  } cases[] = {
      {0x5F, 0x86, 0x86, "text in the scheme's colours takes the starting ones"},
      {0x5B, 0x86, 0x8B, "a picture on the scheme's background keeps its colour"},
      {0x50, 0x86, 0x80, "black on the scheme's background stays black"},
      {0x0C, 0x86, 0x0C, "a picture on its own background is left alone"},
      {0x3F, 0x86, 0x3F, "another scheme's colours are left alone"},
      {0x015F, 0x86, 0x0186, "the leading half of a wide character stays marked"},
      {0x025B, 0x86, 0x028B, "the trailing half of a wide character stays marked"},
      {0x5F, 0x4086, 0x86, "only colours are given back to cells"},
  };
  for (const auto &c : cases) {
    const WORD got = givenBackAttribute(c.cell, scheme, c.start);
    expect(got == c.expected, std::string("givenBackAttribute: ") + c.what + ": " + hex(c.cell) + " became " +
                                  hex(got) + ", not " + hex(c.expected));
  }
}

} // namespace

int main() {
  splitterCutsBeforeUnfinishedCharacters();
  charactersAcrossFillsComeOutWhole();
  cellsGetTheirColoursBack();
  if (failures != 0) {
    std::fprintf(stderr, "%d console check(s) failed\n", failures);
    return 1;
  }
  std::printf("ok   console parts: characters of 1 to 4 bytes across buffer fills, the colours given back\n");
  return 0;
}
