#include "tests/framework/ProbeDlg.h"
#include "tests/framework/TestResources.h"

#include <gtest/gtest.h>

namespace {

struct CommandCase {
    const char* pszWhat;
    WORD nCode;
    WORD nID;
    const char* pszExpected; // "" when no row may match
};

const CommandCase COMMAND_CASES[] = {
    {"a row of the base class's map", BN_CLICKED, IDC_BUTTON_A, "base A;"},
    {"the derived row before the base's for the same control", BN_CLICKED, IDC_BUTTON_B,
     "derived B;"},
    {"a handler of the second, non-window base", BN_CLICKED, IDC_BUTTON_C, "second 4242;"},
    {"code and id of ON_CONTROL", EN_KILLFOCUS, IDC_EDIT_FIRST, "killfocus first;"},
    {"ON_CONTROL with another id", EN_KILLFOCUS, IDC_EDIT_FIRST + 1, ""},
    {"ON_CONTROL with another code", EN_CHANGE, IDC_EDIT_FIRST, ""},
    {"the first id of a range", EN_SETFOCUS, IDC_EDIT_FIRST, "setfocus 200;"},
    {"the last id of a range", EN_SETFOCUS, IDC_EDIT_LAST, "setfocus 202;"},
    {"an id past the range", EN_SETFOCUS, IDC_EDIT_LAST + 1, ""},
    {"an id before the range", EN_SETFOCUS, IDC_EDIT_FIRST - 1, ""},
};

TEST(MessageMap, CommandRowsMatchCodeAndIdSearchingTheBaseMapAfter) {
    CProbeDlg dlg;
    dlg.RunInside([&] {
        for (const CommandCase& c : COMMAND_CASES) {
            TakeCalls();
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, c.nCode));
            EXPECT_EQ(c.pszExpected, TakeCalls()) << c.pszWhat;
        }
    });
}

TEST(MessageMap, RealNotificationsReachTheirRows) {
    CProbeDlg dlg;
    dlg.RunInside([&] {
        TakeCalls();
        ::SendMessageA(dlg.GetDlgItem(IDC_BUTTON_C)->m_hWnd, BM_CLICK, 0, 0);
        ::SetFocus(dlg.GetDlgItem(IDC_EDIT_FIRST + 1)->m_hWnd);
        EXPECT_EQ("second 4242;setfocus 201;", TakeCalls());
    });
}

struct MessageCase {
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
    const char* pszExpected;
};

TEST(MessageMap, MessageRowsUnpackTheArguments) {
    const MessageCase cases[] = {
        {WM_SYSCOMMAND, 0x0013, 0x12345, "syscommand 19 74565;"},
        {WM_TIMER, 7, 0, "timer 7;"},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, 7), "lbuttondown 5 -5 7;"},
        {WM_LBUTTONDOWN, 0, MAKELPARAM(300, -2), "lbuttondown 0 300 -2;"},
        {WM_QUERYDRAGICON, 0, 0, "querydragicon;"},
    };
    CProbeDlg dlg;
    dlg.m_hDragCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    dlg.RunInside([&] {
        for (const MessageCase& c : cases) {
            TakeCalls();
            const LRESULT lResult = dlg.SendMessage(c.nMessage, c.wParam, c.lParam);
            EXPECT_EQ(c.pszExpected, TakeCalls()) << "message 0x" << std::hex << c.nMessage;
            if (c.nMessage == WM_QUERYDRAGICON) {
                EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.m_hDragCursor), lResult);
            }
        }
    });
}

TEST(MessageMap, PaintRowGetsAPaintContext) {
    CProbeDlg dlg;
    dlg.RunInside([&] {
        ::ShowWindow(dlg.m_hWnd, SW_SHOWNA);
        // Showing erases the background, which asks for the dialog's own control colour, and
        // Wine 10 leaves a second erase for the next paint too. Painted here, the redraw below,
        // which asks for no erasing, brings the paint alone.
        ::UpdateWindow(dlg.m_hWnd);
        TakeCalls();
        ::RedrawWindow(dlg.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ("paint 1;", TakeCalls());
    });
}

TEST(MessageMap, EveryControlColourMessageReachesOnCtlColorWithItsKind) {
    struct ColourCase {
        UINT nMessage;
        UINT nKind;
    };
    const ColourCase cases[] = {
        {WM_CTLCOLORMSGBOX, CTLCOLOR_MSGBOX},   {WM_CTLCOLOREDIT, CTLCOLOR_EDIT},
        {WM_CTLCOLORLISTBOX, CTLCOLOR_LISTBOX}, {WM_CTLCOLORBTN, CTLCOLOR_BTN},
        {WM_CTLCOLORDLG, CTLCOLOR_DLG},         {WM_CTLCOLORSCROLLBAR, CTLCOLOR_SCROLLBAR},
        {WM_CTLCOLORSTATIC, CTLCOLOR_STATIC},
    };
    CProbeDlg dlg;
    dlg.m_hbrReply = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    dlg.RunInside([&] {
        HWND hEdit = dlg.GetDlgItem(IDC_EDIT_LAST)->m_hWnd;
        HDC hDC = ::GetDC(hEdit);
        for (const ColourCase& c : cases) {
            TakeCalls();
            const LRESULT lResult = dlg.SendMessage(c.nMessage, reinterpret_cast<WPARAM>(hDC),
                                                    reinterpret_cast<LPARAM>(hEdit));
            EXPECT_EQ("ctlcolor " + std::to_string(c.nKind) + " 202;", TakeCalls());
            EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.m_hbrReply), lResult);
        }
        ::ReleaseDC(hEdit, hDC);
    });
}

TEST(MessageMap, OnCtlColorGetsTheObjectGetDlgItemGives) {
    CProbeDlg dlg;
    dlg.m_hbrReply = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    dlg.RunInside([&] {
        CWnd* pEdit = dlg.GetDlgItem(IDC_EDIT_FIRST);
        // Windows reports a read-only edit as static; the kind is passed on as it came.
        ::SendMessageA(pEdit->m_hWnd, EM_SETREADONLY, TRUE, 0);
        ::ShowWindow(dlg.m_hWnd, SW_SHOWNA);
        TakeCalls();
        ::RedrawWindow(pEdit->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_NE(std::string::npos, TakeCalls().find("ctlcolor 6 200;"));
        EXPECT_EQ(pEdit, dlg.m_pColourWnd);

        HDC hDC = ::GetDC(pEdit->m_hWnd);
        const WPARAM wDC = reinterpret_cast<WPARAM>(hDC);
        dlg.SendMessage(WM_CTLCOLORDLG, wDC, reinterpret_cast<LPARAM>(dlg.m_hWnd));
        dlg.SendMessage(WM_CTLCOLOREDIT, wDC, 0);
        dlg.SendMessage(WM_CTLCOLOREDIT, wDC, reinterpret_cast<LPARAM>(::GetDesktopWindow()));
        EXPECT_EQ("ctlcolor 4 self;ctlcolor 1 null;ctlcolor 1 null;", TakeCalls());
        ::ReleaseDC(pEdit->m_hWnd, hDC);
    });
}

TEST(MessageMap, DefaultControlColourIsTheDialogManagers) {
    CProbeDlg dlg;
    dlg.RunInside([&] {
        HWND hEdit = dlg.GetDlgItem(IDC_EDIT_FIRST)->m_hWnd;
        HDC hDC = ::GetDC(hEdit);
        const WPARAM wDC = reinterpret_cast<WPARAM>(hDC);
        const LPARAM lEdit = reinterpret_cast<LPARAM>(hEdit);
        const LRESULT lExpected = ::DefDlgProcA(dlg.m_hWnd, WM_CTLCOLOREDIT, wDC, lEdit);
        ::SetBkColor(hDC, RGB(1, 2, 3));
        const LRESULT lResult = dlg.SendMessage(WM_CTLCOLOREDIT, wDC, lEdit);
        EXPECT_NE(0, lResult);
        EXPECT_EQ(lExpected, lResult);
        EXPECT_EQ(::GetSysColor(COLOR_WINDOW), ::GetBkColor(hDC));
        ::ReleaseDC(hEdit, hDC);
    });
}

TEST(MessageMap, DefaultHandsOnTheMessageBeingHandledAfterNestedOnes) {
    CProbeDlg dlg;
    const INT_PTR nResult = dlg.RunModal([&] {
        TakeCalls();
        // Closing posts IDCANCEL; the handler's own IDOK comes after it.
        dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        ::PostMessageA(dlg.m_hWnd, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    // The focus notifications of the shown dialog follow.
    const std::string expected = "syscommand " + std::to_string(SC_CLOSE) + " 0;timer 9;";
    EXPECT_EQ(expected, TakeCalls().substr(0, expected.size()));
}

struct AppCase {
    const char* pszWhat;
    bool bMainWindow;
    WORD nID;
    const char* pszExpected;
};

TEST(MessageMap, UnhandledCommandsOfTheMainWindowGoToTheApplication) {
    const AppCase cases[] = {
        {"a command only the application handles", true, IDM_APP_COMMAND, "app command;"},
        {"a command the dialog handles", true, IDC_BUTTON_A, "base A;"},
        {"a command of a window that is not the main one", false, IDM_APP_COMMAND, ""},
    };
    CTestApp app;
    CProbeDlg dlg;
    dlg.RunInside([&] {
        for (const AppCase& c : cases) {
            app.m_pMainWnd = c.bMainWindow ? &dlg : nullptr;
            TakeCalls();
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, 0));
            EXPECT_EQ(c.pszExpected, TakeCalls()) << c.pszWhat;
        }
        app.m_pMainWnd = nullptr;
    });
}

} // namespace
