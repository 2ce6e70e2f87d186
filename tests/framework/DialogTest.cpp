#include "tests/framework/ProbeDlg.h"
#include "tests/framework/TestResources.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

POINT Centre(const RECT& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

RECT WindowRect(HWND hWnd) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

// Within one pixel: odd sizes round either way.
void ExpectSameCentre(const RECT& rcExpected, const RECT& rcSeen) {
    const POINT expected = Centre(rcExpected);
    const POINT seen = Centre(rcSeen);
    EXPECT_LE(std::abs(expected.x - seen.x), 1)
        << "expected x " << expected.x << ", saw " << seen.x;
    EXPECT_LE(std::abs(expected.y - seen.y), 1)
        << "expected y " << expected.y << ", saw " << seen.y;
}

struct EndCase {
    const char* pszWhat;
    UINT nMessage;
    WPARAM wParam;
    bool bToEdit; // posted to the focused edit rather than the dialog
    INT_PTR nExpected;
    bool bExchanged; // the controls were read
};

TEST(Dialog, OkReadsTheControlsAndEndsCancelEnds) {
    const EndCase cases[] = {
        {"the OK command", WM_COMMAND, IDOK, false, IDOK, true},
        {"Enter in an edit", WM_KEYDOWN, VK_RETURN, true, IDOK, true},
        {"the Cancel command", WM_COMMAND, IDCANCEL, false, IDCANCEL, false},
        {"Escape in an edit", WM_KEYDOWN, VK_ESCAPE, true, IDCANCEL, false},
        {"closing the window", WM_CLOSE, 0, false, IDCANCEL, false},
    };
    for (const EndCase& c : cases) {
        CProbeDlg dlg;
        const INT_PTR nResult = dlg.RunModal([&] {
            HWND hEdit = dlg.GetDlgItem(IDC_EDIT_FIRST)->m_hWnd;
            TakeCalls();
            ::PostMessageA(c.bToEdit ? hEdit : dlg.m_hWnd, c.nMessage, c.wParam, 0);
        });
        EXPECT_EQ(c.nExpected, nResult) << c.pszWhat;
        EXPECT_EQ(c.bExchanged, TakeCalls().find("exchange 1;") != std::string::npos) << c.pszWhat;
    }
}

TEST(Dialog, OkKeepsTheBoxOpenWhenTheExchangeFails) {
    CProbeDlg dlg;
    dlg.m_nRadioID = 999; // no such control
    const INT_PTR nResult = dlg.RunModal([&] {
        TakeCalls();
        ::PostMessageA(dlg.m_hWnd, WM_COMMAND, IDOK, 0);
        ::PostMessageA(dlg.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_NE(std::string::npos, TakeCalls().find("exchange 1;"));
}

TEST(Dialog, WithoutAnOwnerItOpensCentredOnTheScreen) {
    CProbeDlg dlg;
    dlg.RunInside([&] {
        RECT rcWork;
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
        EXPECT_EQ(nullptr, ::GetWindow(dlg.m_hWnd, GW_OWNER));
        ExpectSameCentre(rcWork, WindowRect(dlg.m_hWnd));
    });
}

// A box run from a dialog: owned by it, centred over it, the owner disabled meanwhile and
// its timer still ticking (here the owner's tick ends the box).
void RunBoxOver(CProbeDlg& owner, CWnd* pParent) {
    CScriptDlg box(IDD_SMALL, pParent);
    bool bOwnerEnabled = true;
    HWND hBoxOwner = nullptr;
    RECT rcBox = {};
    int nTicks = 0;
    owner.m_onTimer = [&](UINT_PTR) {
        if (++nTicks == 3) {
            box.EndDialog(IDOK);
        }
    };
    owner.SetTimer(5, 10, nullptr);
    const INT_PTR nResult = box.RunModal([&] {
        hBoxOwner = ::GetWindow(box.m_hWnd, GW_OWNER);
        bOwnerEnabled = ::IsWindowEnabled(owner.m_hWnd) != FALSE;
        rcBox = WindowRect(box.m_hWnd);
    });
    owner.KillTimer(5);
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(3, nTicks);
    EXPECT_EQ(owner.m_hWnd, hBoxOwner);
    EXPECT_FALSE(bOwnerEnabled);
    EXPECT_TRUE(::IsWindowEnabled(owner.m_hWnd));
    ExpectSameCentre(WindowRect(owner.m_hWnd), rcBox);
}

// The program reports a main window that cannot be opened: it learns of it from DoModal alone.
TEST(Dialog, WithoutItsTemplateDoModalGivesMinusOneAndOpensNothing) {
    CDialog dlg(IDD_MISSING);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

TEST(Dialog, ABoxRunFromADialogIsOwnedByItsParentOrTheMainWindow) {
    CTestApp app;
    for (bool bMainWindow : {false, true}) {
        CProbeDlg owner;
        owner.RunInside([&] {
            ::SetWindowPos(owner.m_hWnd, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            ::ShowWindow(owner.m_hWnd, SW_SHOWNA);
            app.m_pMainWnd = bMainWindow ? &owner : nullptr;
            RunBoxOver(owner, bMainWindow ? nullptr : &owner);
            app.m_pMainWnd = nullptr;
        });
    }
}

TEST(Dialog, GetDlgItemGivesOneObjectPerControlWhileTheWindowLives) {
    CProbeDlg dlg;
    CWnd* pEdit = nullptr;
    dlg.RunInside([&] {
        pEdit = dlg.GetDlgItem(IDC_EDIT_FIRST);
        ASSERT_NE(nullptr, pEdit);
        EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, IDC_EDIT_FIRST), pEdit->m_hWnd);
        EXPECT_EQ(pEdit, dlg.GetDlgItem(IDC_EDIT_FIRST));
        EXPECT_NE(pEdit, dlg.GetDlgItem(IDC_EDIT_LAST));
        EXPECT_EQ(nullptr, dlg.GetDlgItem(999));
    });
    EXPECT_EQ(nullptr, pEdit->GetSafeHwnd());
}

TEST(Dialog, GetDlgItemGivesNullOnceEveryObjectIsTaken) {
    const int nControls = CChildPool::CAPACITY + 1;
    CProbeDlg dlg;
    dlg.RunInside([&] {
        CWnd* apWnds[nControls] = {};
        for (int i = 0; i < nControls; ++i) {
            ::CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 1, 1, dlg.m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + i)), nullptr,
                              nullptr);
            apWnds[i] = dlg.GetDlgItem(1000 + i);
        }
        for (int i = 0; i < CChildPool::CAPACITY; ++i) {
            ASSERT_NE(nullptr, apWnds[i]) << "control " << i;
            EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, 1000 + i), apWnds[i]->m_hWnd) << "control " << i;
        }
        EXPECT_EQ(nullptr, apWnds[CChildPool::CAPACITY]);
        EXPECT_EQ(apWnds[0], dlg.GetDlgItem(1000));
    });
}

TEST(Dialog, SystemMenuTakesAppendedItems) {
    CProbeDlg dlg;
    dlg.RunInside([&] {
        CMenu* pMenu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(nullptr, pMenu);
        const int nItems = ::GetMenuItemCount(pMenu->m_hMenu);
        EXPECT_TRUE(pMenu->AppendMenu(MF_SEPARATOR));
        EXPECT_TRUE(pMenu->AppendMenu(MF_STRING, 0x0010, "&About"));
        ASSERT_EQ(nItems + 2, ::GetMenuItemCount(pMenu->m_hMenu));
        char szText[16] = "";
        ::GetMenuStringA(pMenu->m_hMenu, nItems + 1, szText, sizeof szText, MF_BYPOSITION);
        EXPECT_STREQ("&About", szText);
        EXPECT_EQ(0x0010u, ::GetMenuItemID(pMenu->m_hMenu, nItems + 1));
        EXPECT_EQ(MF_SEPARATOR,
                  ::GetMenuState(pMenu->m_hMenu, nItems, MF_BYPOSITION) & MF_SEPARATOR);
    });
    CScriptDlg small(IDD_SMALL);
    small.RunInside([&] { EXPECT_EQ(nullptr, small.GetSystemMenu(FALSE)); });
}

} // namespace
