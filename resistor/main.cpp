// The process entry of resistor: start-up calls the main routine and ends
// the process with its result. The program starts here, not in the C
// runtime's start-up: it needs none of what that prepares (no arguments as
// argv, no C runtime state; memory functions only), and leaving it out
// saves kilobytes. Nothing runs static constructors either: the program's
// state is constant-initialised (constinit), and so must any be that is
// added.
#include <windows.h>

#include "resistor_window.h"
#include "toolkit.h"

extern "C" [[noreturn]] void ResistorEntry() { StartProcess(&ResistorMain); }
