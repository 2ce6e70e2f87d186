#include "remote/Window.h"

#include "remote/Wait.h"

#include <cstdio>
#include <vector>

namespace remote {

namespace {

std::string HandleText(HWND hWnd) {
    char szHandle[32];
    std::snprintf(szHandle, sizeof szHandle, "hwnd 0x%08lX",
                  static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(hWnd)));
    return szHandle;
}

} // namespace

LRESULT SendTimed(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR dwResult = 0;
    if (!::SendMessageTimeoutA(hWnd, nMsg, wParam, lParam, SMTO_NORMAL, TIMEOUT_MS, &dwResult)) {
        const DWORD dwError = ::GetLastError();
        char szMsg[32];
        std::snprintf(szMsg, sizeof szMsg, "0x%04X", nMsg);
        const std::string strExpected = "expected window " + Describe(hWnd) +
                                        " to answer message " + szMsg + " within " +
                                        std::to_string(TIMEOUT_MS) + " ms, saw ";
        if (!::IsWindow(hWnd)) {
            Fail(strExpected + "it closed", RemoteFault::WindowGone);
        }
        if (dwError == ERROR_TIMEOUT) {
            Fail(strExpected + "no answer (error 1460, a time-out)", RemoteFault::NoAnswer);
        }
        Fail(strExpected + "error " + std::to_string(dwError));
    }
    return static_cast<LRESULT>(dwResult);
}

void PostTo(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (!::PostMessageA(hWnd, nMsg, wParam, lParam)) {
        Fail("expected to post to window " + Describe(hWnd) + ", saw error " +
             std::to_string(::GetLastError()));
    }
}

std::string TextOf(HWND hWnd) {
    const auto nLength = static_cast<size_t>(SendTimed(hWnd, WM_GETTEXTLENGTH));
    std::vector<char> buffer(nLength + 1, '\0');
    SendTimed(hWnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

std::string CaptionOf(HWND hWnd) {
    // For another process's window GetWindowTextA reads the stored caption without sending a
    // message.
    char szCaption[256] = "";
    ::GetWindowTextA(hWnd, szCaption, sizeof szCaption);
    return szCaption;
}

void SetTextOf(HWND hWnd, const std::string& strText) {
    SendTimed(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strText.c_str()));
}

std::string ClassOf(HWND hWnd) {
    char szClass[256] = "";
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    return szClass;
}

bool IsClass(HWND hWnd, const char* pszClass) {
    return ::lstrcmpiA(ClassOf(hWnd).c_str(), pszClass) == 0;
}

int IdOf(HWND hWnd) {
    const int nId = ::GetDlgCtrlID(hWnd);
    return nId == 0xFFFF ? NO_ID : nId;
}

DWORD StyleOf(HWND hWnd) {
    return static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_STYLE));
}

DWORD ExStyleOf(HWND hWnd) {
    return static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_EXSTYLE));
}

DWORD ProcessOf(HWND hWnd) {
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    return dwProcessId;
}

RECT RectInParent(HWND hChild) {
    RECT rect = {};
    ::GetWindowRect(hChild, &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hChild), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Describe(HWND hWnd) {
    if (!::IsWindow(hWnd)) {
        return "a closed window (" + HandleText(hWnd) + ")";
    }
    return ClassOf(hWnd) + " " + Quote(CaptionOf(hWnd)) + " (" + HandleText(hWnd) + ")";
}

std::string Quote(const std::string& strText) {
    std::string strQuoted = "\"";
    for (const char ch : strText) {
        switch (ch) {
        case '\n':
            strQuoted += "\\n";
            break;
        case '\r':
            strQuoted += "\\r";
            break;
        case '"':
            strQuoted += "\\\"";
            break;
        default:
            strQuoted += ch;
        }
    }
    return strQuoted + "\"";
}

} // namespace remote
