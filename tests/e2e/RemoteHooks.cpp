// remote_hooks.dll: hooks that the remote's tests put on Nonagrid's thread, as any program may
// put one on another's. OnlyOkClosesBoxes makes every dialog made after it ignore all commands
// but OK, so that a box that closes was closed by its OK; StopAtTheMiddleCell holds the thread
// when the middle cell's text is set, as a program that stops answering part-way.
#include "tests/e2e/RemoteHooks.h"

#include <windows.h>

// Found by these names (GetProcAddress) in the tests that set the hooks.
#define HOOK_EXPORT extern "C" __declspec(dllexport)

namespace {

constexpr char ORIGINAL_PROC[] = "RemoteHooks.OriginalProc";

// Cancel, Escape, the close box and WM_CLOSE all reach a dialog as the command IDCANCEL.
LRESULT CALLBACK OkOnly(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    const auto pfnOriginal = reinterpret_cast<WNDPROC>(::GetPropA(hWnd, ORIGINAL_PROC));
    if (nMsg == WM_COMMAND && LOWORD(wParam) != IDOK) {
        return 0;
    }
    if (nMsg == WM_NCDESTROY) {
        ::RemovePropA(hWnd, ORIGINAL_PROC);
    }
    return ::CallWindowProcW(pfnOriginal, hWnd, nMsg, wParam, lParam);
}

} // namespace

HOOK_EXPORT LRESULT CALLBACK OnlyOkClosesBoxes(int nCode, WPARAM wParam, LPARAM lParam) {
    const auto hWnd = reinterpret_cast<HWND>(wParam);
    char szClass[16] = "";
    if (nCode == HCBT_CREATEWND && ::GetClassNameA(hWnd, szClass, sizeof szClass) > 0 &&
        ::lstrcmpA(szClass, "#32770") == 0) {
        ::SetPropA(hWnd, ORIGINAL_PROC,
                   reinterpret_cast<HANDLE>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)));
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OkOnly));
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

HOOK_EXPORT LRESULT CALLBACK StopAtTheMiddleCell(int nCode, WPARAM wParam, LPARAM lParam) {
    const auto* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pCall->message == WM_SETTEXT &&
        ::GetDlgCtrlID(pCall->hwnd) == e2e::STOP_CELL_ID) {
        const HANDLE hGo = ::OpenEventA(SYNCHRONIZE, FALSE, e2e::GO_EVENT_NAME);
        if (hGo != nullptr) {
            ::WaitForSingleObject(hGo, e2e::MAX_HOLD_MS);
            ::CloseHandle(hGo);
        }
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
