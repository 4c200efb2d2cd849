// Text on the clipboard, as every program's Copy puts it there. A file of
// its own, so that a program without Copy links none of it.
#include "toolkit_internal.h"

namespace {

// Another program may hold the clipboard for a moment (a clipboard viewer
// reading each change, a remote-desktop client copying it across): so many
// tries, so far apart, about a fifth of a second in all; then it is taken
// to be in use.
constexpr int OpenAttempts = 10;
constexpr DWORD AttemptGapMs = 20;

bool OpenClipboardPatiently(HWND owner) {
  for (int attempt = 1;; ++attempt) {
    if (OpenClipboard(owner)) return true;
    if (attempt == OpenAttempts) return false;
    Sleep(AttemptGapMs);
  }
}

}  // namespace

ClipboardOutcome CopyTextToClipboard(HWND owner, std::string_view utf8) {
  const int units = utf8.empty() ? 0
                                 : MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                       static_cast<int>(utf8.size()), nullptr, 0);
  HGLOBAL storage = GlobalAlloc(GMEM_MOVEABLE, (static_cast<SIZE_T>(units) + 1) * sizeof(wchar_t));
  if (storage == nullptr) return ClipboardOutcome::NotTaken;
  auto* wide = static_cast<wchar_t*>(GlobalLock(storage));
  if (wide == nullptr) {
    GlobalFree(storage);
    return ClipboardOutcome::NotTaken;
  }
  if (units > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide, units);
  }
  wide[units] = L'\0';
  GlobalUnlock(storage);
  if (!OpenClipboardPatiently(owner)) {
    GlobalFree(storage);
    return ClipboardOutcome::InUse;
  }
  // Once SetClipboardData takes the storage, the system owns it.
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_UNICODETEXT, storage) != nullptr;
  CloseClipboard();
  if (!placed) {
    GlobalFree(storage);
    return ClipboardOutcome::NotTaken;
  }
  return ClipboardOutcome::Copied;
}
