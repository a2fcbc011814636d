// Drives the viewer in the console this program runs in, as a person at
// the keyboard would, and reads the console back after it ends: which key
// events end the pause, and which colours the console has afterwards.
// Key events go straight into the console's input, so keys a terminal
// cannot send (Shift alone) are pressed too.
//
// Usage: console_probe.exe RESULTS VIEWER
// Writes one line per check into the file RESULTS ("ok ..." or "FAIL ...")
// and exits with status 1 when one failed.

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "console/windows/win32.h"

namespace {

// Not a colour of any scheme or picture: dark yellow on dark grey.
const WORD kStart = 0x86;
const DWORD kStepMs = 30000;

HANDLE in;
HANDLE out;
FILE *results;
int failures = 0;

void report(bool ok, const std::string &what) {
  std::fprintf(results, "%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  std::fflush(results);
  failures += ok ? 0 : 1;
}

std::string narrow(const std::wstring &text) {
  std::string bytes;
  for (wchar_t c : text) {
    bytes += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return bytes;
}

std::string hex(WORD attribute) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", attribute);
  return text;
}

CONSOLE_SCREEN_BUFFER_INFO screen() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(out, &info);
  return info;
}

// The text of the screen buffer, row after row.
std::wstring screenText() {
  const CONSOLE_SCREEN_BUFFER_INFO info = screen();
  std::wstring text(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(out, &text[0], static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
  text.resize(read);
  return text;
}

std::wstring cursorRow() {
  const CONSOLE_SCREEN_BUFFER_INFO info = screen();
  std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(out, &row[0], static_cast<DWORD>(row.size()), COORD{0, info.dwCursorPosition.Y}, &read);
  row.resize(read);
  return row;
}

// Waits until `text` is in the cursor's row, or anywhere on the screen.
bool waitFor(const wchar_t *text, bool inCursorRow = true) {
  for (DWORD waited = 0; waited < kStepMs; waited += 50) {
    if ((inCursorRow ? cursorRow() : screenText()).find(text) != std::wstring::npos) {
      return true;
    }
    Sleep(50);
  }
  report(false, "waited in vain for \"" + narrow(text) + "\"; the cursor's row: \"" + narrow(cursorRow()) + "\"");
  return false;
}

// The attribute of each cell of the last `text` on the screen, empty when
// it is not there.
std::vector<WORD> attributesOf(const wchar_t *text) {
  const std::wstring all = screenText();
  const std::size_t at = all.rfind(text);
  if (at == std::wstring::npos) {
    return {};
  }
  const SHORT width = screen().dwSize.X;
  std::vector<WORD> attributes(std::wcslen(text), 0);
  DWORD read = 0;
  ReadConsoleOutputAttribute(out, attributes.data(), static_cast<DWORD>(attributes.size()),
                             COORD{static_cast<SHORT>(at % static_cast<std::size_t>(width)),
                                   static_cast<SHORT>(at / static_cast<std::size_t>(width))},
                             &read);
  attributes.resize(read);
  return attributes;
}

bool allAre(const std::vector<WORD> &attributes, WORD expected) {
  for (WORD attribute : attributes) {
    if ((attribute & 0xFF) != expected) {
      return false;
    }
  }
  return !attributes.empty();
}

// How many cells of the whole screen buffer have this background.
std::size_t cellsOnBackground(WORD background) {
  const CONSOLE_SCREEN_BUFFER_INFO info = screen();
  std::vector<WORD> cells(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y), 0);
  DWORD read = 0;
  ReadConsoleOutputAttribute(out, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, 0}, &read);
  std::size_t count = 0;
  for (DWORD i = 0; i < read; ++i) {
    if ((cells[i] & 0xF0) == (background & 0xF0)) {
      ++count;
    }
  }
  return count;
}

void press(WORD key, wchar_t c, bool down, DWORD modifiers = 0) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = key;
  record.Event.KeyEvent.wVirtualScanCode = static_cast<WORD>(MapVirtualKeyW(key, 0));
  record.Event.KeyEvent.uChar.UnicodeChar = c;
  record.Event.KeyEvent.dwControlKeyState = modifiers;
  DWORD written = 0;
  WriteConsoleInputW(in, &record, 1, &written);
}

// Types a line: each character's key down and up, then Enter.
void typeLine(const wchar_t *text) {
  for (const wchar_t *c = text; *c != 0; ++c) {
    press(static_cast<WORD>(*c), *c, true);
    press(static_cast<WORD>(*c), *c, false);
  }
  press(VK_RETURN, L'\r', true);
  press(VK_RETURN, L'\r', false);
}

// Starts the viewer in this console, after giving the console the
// starting attribute.
PROCESS_INFORMATION startViewer(const std::wstring &viewer, const wchar_t *arguments) {
  SetConsoleTextAttribute(out, kStart);
  std::wstring command = L"\"" + viewer + L"\"" + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process) == 0) {
    report(false, "could not start " + narrow(viewer));
  }
  return process;
}

// Waits for the viewer to end; its exit status, or -1 when it did not.
long finish(PROCESS_INFORMATION &process) {
  DWORD status = 0;
  if (process.hProcess == nullptr || WaitForSingleObject(process.hProcess, kStepMs) != WAIT_OBJECT_0 ||
      GetExitCodeProcess(process.hProcess, &status) == 0) {
    if (process.hProcess != nullptr) {
      TerminateProcess(process.hProcess, 99);
    }
    return -1;
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return static_cast<long>(status);
}

// The console as the viewer left it: text written now has the starting
// attribute, and no cell is left on the scheme's background.
void checkGivenBack(const std::string &after, WORD scheme) {
  const WORD now = screen().wAttributes;
  report(now == kStart, after + ": the text attribute is the starting one " + hex(kStart) + "; it is " + hex(now));
  const wchar_t *const line = L"[written after the viewer]";
  DWORD written = 0;
  WriteConsoleW(out, L"\n", 1, &written, nullptr);
  WriteConsoleW(out, line, static_cast<DWORD>(std::wcslen(line)), &written, nullptr);
  WriteConsoleW(out, L"\n", 1, &written, nullptr);
  const std::vector<WORD> cells = attributesOf(line);
  report(allAre(cells, kStart), after + ": a line written after it has the starting attribute " + hex(kStart) +
                                    (cells.empty() ? " (not found)" : "; its first cell: " + hex(cells[0])));
  if (scheme != 0) {
    const std::size_t left = cellsOnBackground(scheme);
    report(left == 0,
           after + ": " + std::to_string(left) + " cell(s) still on the background of scheme " + hex(scheme));
  }
}

void entryOnTheCommandLine(const std::wstring &viewer) {
  PROCESS_INFORMATION process = startViewer(viewer, L" 9");
  const long status = finish(process);
  report(status == 0, "vellumorascopia.exe 9 exited with " + std::to_string(status));
  checkGivenBack("after vellumorascopia.exe 9", 0);
}

// Starts the menu and chooses the heart.  False, the viewer ended, when its
// pause does not come.
bool reachThePause(const std::wstring &viewer, PROCESS_INFORMATION &process) {
  process = startViewer(viewer, L"");
  if (waitFor(L"Please choose:")) {
    typeLine(L"9");
    if (waitFor(L"Press ANY key")) {
      return true;
    }
  }
  finish(process);
  return false;
}

// The scheme's colours, as the cells of `text` have them.
WORD schemeOf(const wchar_t *text) {
  const std::vector<WORD> cells = attributesOf(text);
  return cells.empty() ? 0 : static_cast<WORD>(cells[0] & 0xFF);
}

// The heart, a pause that Shift alone does not end, then the exit.
void menuEndingWithTheExit(const std::wstring &viewer) {
  PROCESS_INFORMATION process{};
  if (!reachThePause(viewer, process)) {
    return;
  }
  // Shift goes down before the letter it shifts; the letter, not Shift,
  // is the key, or it would answer the menu's prompt.
  press(VK_SHIFT, 0, true, SHIFT_PRESSED);
  Sleep(1000);
  const std::wstring row = cursorRow();
  report(row.find(L"Press ANY key") != std::wstring::npos,
         "Shift alone leaves the pause waiting; the cursor's row: \"" + narrow(row) + "\"");
  press('X', L'X', true, SHIFT_PRESSED);
  press('X', L'X', false, SHIFT_PRESSED);
  press(VK_SHIFT, 0, false);
  if (waitFor(L"Please choose:")) {
    typeLine(L"24");
    waitFor(L"Thank you!", false);
  }
  const WORD scheme = schemeOf(L"Please choose:");
  typeLine(L"");
  const long status = finish(process);
  report(status == 0, "the menu ended by entry 24 exited with " + std::to_string(status));
  checkGivenBack("after entry 24", scheme);
  // The farewell keeps its highlight on the starting background, as the
  // pictures do on a terminal whose own colours came back.
  const std::vector<WORD> farewell = attributesOf(L"Thank you!");
  const WORD highlight = static_cast<WORD>((kStart & 0xF0) | 0x0B);
  report(allAre(farewell, highlight),
         "after entry 24: the farewell is bright cyan on the starting background " + hex(highlight) +
             (farewell.empty() ? " (not found)" : "; its first cell: " + hex(farewell[0])));
}

BOOL WINAPI outliveCtrlC(DWORD) { return TRUE; }

// Ctrl-C at the pause ends the viewer, which gives the console back first.
void ctrlCAtThePause(const std::wstring &viewer) {
  PROCESS_INFORMATION process{};
  if (!reachThePause(viewer, process)) {
    return;
  }
  const WORD scheme = schemeOf(L"Press ANY key");
  SetConsoleCtrlHandler(outliveCtrlC, TRUE);
  GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  const long status = finish(process);
  report(status != -1, "Ctrl-C at the pause ended the viewer");
  checkGivenBack("after Ctrl-C at the pause", scheme);
}

} // namespace

int wmain(int argc, wchar_t *argv[]) {
  if (argc != 3 || (results = _wfopen(argv[1], L"w")) == nullptr) {
    std::fprintf(stderr, "usage: console_probe.exe RESULTS VIEWER\n");
    return 2;
  }
  in = GetStdHandle(STD_INPUT_HANDLE);
  out = GetStdHandle(STD_OUTPUT_HANDLE);
  const std::wstring viewer = argv[2];
  entryOnTheCommandLine(viewer);
  menuEndingWithTheExit(viewer);
  ctrlCAtThePause(viewer);
  std::fclose(results);
  return failures == 0 ? 0 : 1;
}
