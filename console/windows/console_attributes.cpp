#include "console/windows/console_attributes.h"

namespace {

const WORD kColours = 0x00FF;
const WORD kForeground = 0x000F;
const WORD kBackground = 0x00F0;

HANDLE console = nullptr;
// Ctrl-C and the other ending events are handled in a thread of their own;
// the console is changed by one thread at a time.
HANDLE consoleLock = nullptr;
WORD startAttribute = 0x07;
bool schemeSet = false;
WORD scheme = 0;
bool attributeChanged = false;
bool givenBack = false;

// Cells read and written back at a time.
const DWORD kChunk = 4096;

// How long an ending event waits for a write in progress (one screen,
// unless the console's output is paused) before giving the console back.
const DWORD kLongestEndingWait = 2000;

bool hold(DWORD wait) {
  if (consoleLock == nullptr) {
    return false;
  }
  const DWORD result = WaitForSingleObject(consoleLock, wait);
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void release(bool held) {
  if (held) {
    ReleaseMutex(consoleLock);
  }
}

// Every cell, a chunk at a time through a buffer of fixed size; a chunk
// is written back only when one of its cells changes.
void giveCellsBack() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(console, &info) == 0 || info.dwSize.X <= 0) {
    return;
  }
  const DWORD width = static_cast<DWORD>(info.dwSize.X);
  const DWORD cells = width * static_cast<DWORD>(info.dwSize.Y);
  WORD chunk[kChunk];
  for (DWORD first = 0; first < cells;) {
    const DWORD wanted = cells - first < kChunk ? cells - first : kChunk;
    const COORD at{static_cast<SHORT>(first % width), static_cast<SHORT>(first / width)};
    DWORD read = 0;
    if (ReadConsoleOutputAttribute(console, chunk, wanted, at, &read) == 0 || read == 0) {
      return;
    }
    bool changed = false;
    for (DWORD i = 0; i < read; ++i) {
      const WORD cell = givenBackAttribute(chunk[i], scheme, startAttribute);
      changed = changed || cell != chunk[i];
      chunk[i] = cell;
    }
    DWORD written = 0;
    if (changed) {
      WriteConsoleOutputAttribute(console, chunk, read, at, &written);
    }
    first += read;
  }
}

void giveBack(DWORD wait) {
  const bool held = hold(wait);
  if (!givenBack && attributeChanged) {
    if (schemeSet) {
      giveCellsBack();
    }
    SetConsoleTextAttribute(console, startAttribute);
  }
  givenBack = true;
  release(held);
}

// Then the system's own handler ends the program, as it would have.
BOOL WINAPI onEnding(DWORD) {
  giveBack(kLongestEndingWait);
  return FALSE;
}

} // namespace

WORD givenBackAttribute(WORD cell, WORD schemeAttribute, WORD start) {
  const WORD rest = static_cast<WORD>(cell & ~kColours);
  if ((cell & kColours) == (schemeAttribute & kColours)) {
    return static_cast<WORD>(rest | (start & kColours));
  }
  if ((cell & kBackground) == (schemeAttribute & kBackground)) {
    return static_cast<WORD>(rest | (start & kBackground) | (cell & kForeground));
  }
  return cell;
}

void prepareConsoleAttributes(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(output, &info) == 0) {
    return;
  }
  console = output;
  startAttribute = info.wAttributes;
  consoleLock = CreateMutexW(nullptr, FALSE, nullptr);
  SetConsoleCtrlHandler(onEnding, TRUE);
}

void useTextAttribute(WORD attribute) {
  const bool held = hold(INFINITE);
  if (console != nullptr && !givenBack) {
    if (!schemeSet) {
      attribute = static_cast<WORD>((startAttribute & kBackground) | (attribute & kForeground));
    }
    attributeChanged = true;
    SetConsoleTextAttribute(console, attribute);
  }
  release(held);
}

void useScheme(WORD attribute) {
  const bool held = hold(INFINITE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (console != nullptr && !givenBack && GetConsoleScreenBufferInfo(console, &info) != 0) {
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD filled = 0;
    FillConsoleOutputAttribute(console, attribute, cells, COORD{0, 0}, &filled);
    SetConsoleTextAttribute(console, attribute);
    scheme = attribute;
    schemeSet = true;
    attributeChanged = true;
  }
  release(held);
}

void giveConsoleBack() { giveBack(INFINITE); }

ConsoleHold::ConsoleHold() : held_(hold(INFINITE)) {}

ConsoleHold::~ConsoleHold() { release(held_); }
