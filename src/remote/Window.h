// Reading and writing single windows of another process, each call bounded in time.
#pragma once

#include <windows.h>

#include <string>

namespace remote {

// Dialog templates write "no id" as 0xFFFF (DIALOG) or as -1 (DIALOGEX); both read back as this.
constexpr int NO_ID = -1;

// Sends across the process boundary and fails if the window's thread does not answer in time.
LRESULT SendTimed(HWND hWnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
// Posts and fails if the message cannot be queued (the window is gone).
void PostTo(HWND hWnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);

// A control's text, asked with WM_GETTEXT.
std::string TextOf(HWND hWnd);
// A top-level window's caption as the system stores it: asks nothing of a busy program.
std::string CaptionOf(HWND hWnd);
void SetTextOf(HWND hWnd, const std::string& strText);
std::string ClassOf(HWND hWnd);
// Class names compare without case: templates say "BUTTON", the system registers "Button".
bool IsClass(HWND hWnd, const char* pszClass);
int IdOf(HWND hWnd);
DWORD StyleOf(HWND hWnd);
DWORD ExStyleOf(HWND hWnd);
// The id of the process that made the window.
DWORD ProcessOf(HWND hWnd);
// The child's rectangle in the client coordinates of its parent.
RECT RectInParent(HWND hChild);

// For failure texts: class, caption and handle, e.g. #32770 "Nonagrid" (hwnd 0x0001002C).
std::string Describe(HWND hWnd);
// The text in double quotes, with line breaks and quotes escaped.
std::string Quote(const std::string& strText);

} // namespace remote
