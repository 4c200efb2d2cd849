// The frame of a test that works one started program's dialog: started and
// made the active window before each test, closed as a user would close it
// after.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "window_driver.h"

class DialogTest : public ::testing::Test {
 protected:
  // Starts `path` and finds its visible dialog captioned `caption`, made the
  // active window; a fatal failure when it cannot.
  void Open(const std::string& path, const char* caption) {
    program_.emplace(path);
    ASSERT_TRUE(program_->started()) << "cannot start " << path;
    dialog_ = program_->WaitForDialog(caption);
    ASSERT_NE(dialog_, nullptr) << "no visible dialog \"" << caption << "\"";
    ASSERT_TRUE(Activate()) << "the dialog cannot be made the active window";
  }

  // A program still running at the end is closed as a user would close it.
  void TearDown() override {
    if (dialog_ != nullptr && IsWindow(dialog_)) {
      PostMessageA(Control(IDCANCEL), BM_CLICK, 0, 0);
      program_->WaitForExitCode();
    }
  }

  // Makes the dialog the active window again, as a window manager does when
  // a window above it closes; the virtual display of the tests has no window
  // manager. Wine's X11 driver can then take the activation away once more:
  // the dialog, activated from another thread, asks the X server for the
  // focus with the time of the last message it took (the close of the
  // result box, before the box went), which the server ignores as older
  // than its last focus change, and leaves the focus on the root window;
  // when the program reads the box's focus events only after that (late,
  // on a loaded machine), the dialog's stale FocusOut finds the X focus on
  // no window of Wine's and makes the desktop the foreground window. A
  // window manager gives the focus back then; so does this, until the
  // dialog is the active window with a control focused.
  bool Activate() {
    if (GetForegroundWindow() != dialog_) SetForegroundWindow(dialog_);
    return WaitFor([&] { return StillActive() && FocusedControl(dialog_) != nullptr; });
  }

  // Waits until `control` has the keyboard focus, keeping the dialog active
  // meanwhile (see Activate()).
  bool WaitForFocusOn(HWND control) {
    return WaitFor([&] { return StillActive() && FocusedControl(dialog_) == control; });
  }

  // Whether the dialog is the foreground window; when the foreground has
  // gone to another window (the desktop), activates the dialog again. No
  // foreground window is an activation still on its way.
  bool StillActive() {
    const HWND foreground = GetForegroundWindow();
    if (foreground != nullptr && foreground != dialog_) SetForegroundWindow(dialog_);
    return foreground == dialog_;
  }

  HWND Control(int identifier) const { return GetDlgItem(dialog_, identifier); }

  std::optional<RunningProgram> program_;
  HWND dialog_ = nullptr;
};
