// What remote_hooks.dll and the tests that put it on Nonagrid's thread agree on.
#pragma once

#include "remote/NonagridWindows.h"

namespace e2e {

// The cell whose text, when it is set, holds the thread until the test lets it go: the middle
// one, so that a type stops part-way.
constexpr int STOP_CELL = 40;
constexpr int STOP_CELL_ID = remote::IDC_CELL_FIRST + STOP_CELL;
// The event (manual reset) that the test sets to let the thread go on. A thread held longer
// than this goes on by itself, so that a test that failed cannot hold the program for good.
constexpr char GO_EVENT_NAME[] = "nonagrid-remote-test-go";
constexpr unsigned long MAX_HOLD_MS = 30000;

} // namespace e2e
