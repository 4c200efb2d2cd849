/*
 * Starts a program, finds its dialogs and controls, and drives them with real mouse and keyboard
 * input so that a test can act on another process as a user would. RunningProgram owns the process
 * and thread handles from construction to destruction, and its searches go through one window
 * enumeration filtered by process, visibility and the dialog class. The dialog-unit helpers first
 * measure pixels per unit on a hidden dialog in this process, then turn pixel sizes back into
 * units. ClipboardHolder keeps the clipboard open on its own thread, with events that order its
 * start and release against the caller.
 */
#include "window_driver.h"

#include <cstring>
#include <vector>

std::string WindowsPath(std::string path) {
  // Relative and Windows paths come back unchanged, while "/tmp/a.exe" becomes "Z:\tmp\a.exe".
  if (path.empty() || path[0] != '/') return path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return "Z:" + path;
}

RunningProgram::RunningProgram(const std::string& exePath) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The quoted path becomes argv[0]. CreateProcessA may write into its command line, which is why
  // data() is passed and not a literal.
  std::string commandLine = "\"" + exePath + "\"";
  if (!CreateProcessA(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    // A zeroed handle makes started() false and tells the destructor to skip termination and
    // closing.
    process_ = {};
  }
}

RunningProgram::~RunningProgram() {
  if (process_.hProcess == nullptr) return;
  // Only a process that is still running is terminated. The wait after TerminateProcess lets it
  // finish dying before its handles are closed.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, StepDeadlineMs);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

namespace {

struct TopLevelSearch {
  DWORD processId;
  const char* caption;  // null: any caption
  HWND except;
  HWND found;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<TopLevelSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || window == search->except || !IsWindowVisible(window)) {
    return TRUE;
  }
  // "#32770" is the system dialog class, which message boxes also use.
  if (ClassName(window) != "#32770") return TRUE;
  if (search->caption != nullptr && WindowText(window) != search->caption) return TRUE;
  search->found = window;
  // Returning FALSE stops EnumWindows at the first match.
  return FALSE;
}

HWND FindTopLevel(DWORD processId, const char* caption, HWND except) {
  TopLevelSearch search{processId, caption, except, nullptr};
  EnumWindows(&MatchTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

HWND RunningProgram::WaitForDialog(const char* caption, DWORD deadlineMs) const {
  HWND dialog = nullptr;
  WaitFor(
      [&] { return (dialog = FindTopLevel(process_.dwProcessId, caption, nullptr)) != nullptr; },
      deadlineMs);
  return dialog;
}

HWND RunningProgram::FindMessageBox(HWND dialog) const {
  return FindTopLevel(process_.dwProcessId, nullptr, dialog);
}

long long RunningProgram::WaitForExitCode(DWORD deadlineMs) const {
  // A DWORD exit code always fits in long long without going negative, so -1 can only mean the
  // deadline passed.
  if (WaitForSingleObject(process_.hProcess, deadlineMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

std::string WindowText(HWND window) {
  char text[512] = {};  // longer than any text of the programs
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassName(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<HWND> ChildrenInCreationOrder(HWND dialog) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

HWND FocusedControl(HWND dialog) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Focus belongs to a thread, so it is read from the thread that owns the dialog.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

namespace {

// An empty hidden dialog template with the programs' font.
std::vector<WORD> ReferenceTemplate() {
  // DLGTEMPLATE is laid out as WORDs, and each 32-bit field is stored low word first.
  std::vector<WORD> words;
  auto add32 = [&](DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
  };
  add32(WS_POPUP | DS_SETFONT);  // style
  add32(0);                      // extended style
  words.insert(words.end(),
               {0, 0, 0, 100, 100, 0, 0, 0});  // count, x, y, cx, cy, menu, class, title
  words.push_back(8);                          // point size
  // Template strings are read as UTF-16 even by the A function, so each ASCII character is widened
  // to one WORD.
  for (const char* c = "MS Sans Serif"; *c != 0; ++c) words.push_back(static_cast<WORD>(*c));
  words.push_back(0);
  return words;
}

INT_PTR CALLBACK ReferenceDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

DialogBaseUnits MeasureDialogBaseUnits() {
  std::vector<WORD> words = ReferenceTemplate();
  HWND reference = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                              reinterpret_cast<const DLGTEMPLATE*>(words.data()),
                                              nullptr, &ReferenceDialogProc, 0);
  // A 4×8 rectangle in dialog units maps to exactly the pixels per 4 horizontal and per 8 vertical
  // units.
  RECT rect{0, 0, 4, 8};
  MapDialogRect(reference, &rect);
  DestroyWindow(reference);
  return {rect.right, rect.bottom};
}

namespace {

int UnitsFor(int pixels, int base, int unitsPerBase) {
  // With base 6, 75 pixels gives a guess of 50, and 50 maps back to 75, so 50 is returned. For 76
  // pixels the guess is 51, but 50, 51 and 52 map to 75, 77 and 78, so the result is -1.
  const int guess = MulDiv(pixels, unitsPerBase, base);
  // MulDiv rounds, so the reverse conversion can land one unit off, and the neighbours of the
  // guess are checked as well.
  for (int units = guess - 1; units <= guess + 1; ++units) {
    if (MulDiv(units, base, unitsPerBase) == pixels) return units;
  }
  return -1;
}

}  // namespace

int HorizontalUnits(const DialogBaseUnits& units, int pixels) {
  return UnitsFor(pixels, units.x, 4);
}
int VerticalUnits(const DialogBaseUnits& units, int pixels) { return UnitsFor(pixels, units.y, 8); }

COLORREF ScreenPixel(POINT point) {
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

void ClickAt(POINT point) {
  SetCursorPos(point.x, point.y);
  // The move goes in the same input as the button, in absolute units
  // (0 to 65535 across the screen): a click never lands where the cursor
  // was before a warp the display has not yet made.
  INPUT inputs[3] = {};
  inputs[0].type = INPUT_MOUSE;
  // Absolute coordinates span 0 to 65535. On a screen 1024 pixels wide, x = 1023 maps to 65535.
  inputs[0].mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  inputs[0].mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].type = INPUT_MOUSE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[2].type = INPUT_MOUSE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  // A single SendInput call keeps other input from landing between the move and the button.
  SendInput(3, inputs, sizeof(INPUT));
}

namespace {

WORD VirtualKeyNamed(const std::string& name) {
  struct Named {
    const char* name;
    WORD key;
  };
  static constexpr Named Keys[] = {
      {"Shift", VK_SHIFT},  {"Alt", VK_MENU},      {"Ctrl", VK_CONTROL}, {"Tab", VK_TAB},
      {"Down", VK_DOWN},    {"Up", VK_UP},         {"Left", VK_LEFT},    {"Right", VK_RIGHT},
      {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE},
  };
  for (const Named& named : Keys) {
    if (name == named.name) return named.key;
  }
  // The virtual-key code of an upper-case letter or a digit is its ASCII code.
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    return static_cast<WORD>(name[0]);
  }
  return 0;
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  // Without the extended flag, the arrows would count as the numeric keypad's arrow keys.
  if (key == VK_DOWN || key == VK_UP || key == VK_LEFT || key == VK_RIGHT) {
    input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  }
  return input;
}

}  // namespace

bool PressKeys(const std::string& keys) {
  std::vector<WORD> held;  // the modifiers, then the key itself
  std::size_t start = 0;
  for (;;) {
    const std::size_t plus = keys.find('+', start);
    // For "Shift+Tab" the first pass reads "Shift", and the second reads from 6 to the end because
    // plus is npos. An empty part, as in "Shift+", maps to 0 and fails.
    const WORD key = VirtualKeyNamed(keys.substr(start, plus - start));
    if (key == 0) return false;
    held.push_back(key);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  std::vector<INPUT> inputs;
  for (WORD key : held) inputs.push_back(KeyInput(key, false));
  // Keys are released in reverse, so the modifiers stay down around the main key.
  for (auto key = held.rbegin(); key != held.rend(); ++key) inputs.push_back(KeyInput(*key, true));
  // The result is true only when every event entered the input stream.
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

ClipboardHolder::ClipboardHolder(DWORD holdMs) : holdMs_(holdMs) {
  opened_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, &ClipboardHolder::Hold, this, 0, nullptr);
  // Waiting for the thread's attempt means holding() is settled when the constructor returns. If
  // the thread was never created, holding() stays false.
  if (thread_ != nullptr) WaitForSingleObject(opened_, StepDeadlineMs);
}

ClipboardHolder::~ClipboardHolder() {
  Release();
  CloseHandle(opened_);
  CloseHandle(release_);
}

void ClipboardHolder::Release() {
  if (thread_ == nullptr) return;
  SetEvent(release_);
  // Waiting for the thread means the clipboard is already closed when Release returns.
  WaitForSingleObject(thread_, StepDeadlineMs);
  CloseHandle(thread_);
  thread_ = nullptr;
}

DWORD WINAPI ClipboardHolder::Hold(void* parameter) {
  auto* holder = static_cast<ClipboardHolder*>(parameter);
  // The clipboard may still be closing after another user: a few tries.
  WaitFor([&] { return (holder->holding_ = OpenClipboard(nullptr) != FALSE); }, 2000);
  SetEvent(holder->opened_);
  // The thread wakes on Release or once holdMs has passed, whichever comes first.
  WaitForSingleObject(holder->release_, holder->holdMs_);
  // The clipboard is closed only if this thread managed to open it.
  if (holder->holding_) CloseClipboard();
  return 0;
}
