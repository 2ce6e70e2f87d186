#include "tests/framework/ProbeDlg.h"
#include "tests/framework/TestResources.h"

#include <gtest/gtest.h>

namespace {

const int RADIOS[] = {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C, IDC_RADIO_D};

void SetChecks(CWnd& dlg, const char* pszChecks) {
    for (int i = 0; i < 4; ++i) {
        const WPARAM nCheck = pszChecks[i] == 'x' ? BST_CHECKED : BST_UNCHECKED;
        ::SendMessageA(::GetDlgItem(dlg.m_hWnd, RADIOS[i]), BM_SETCHECK, nCheck, 0);
    }
}

std::string GetChecks(CWnd& dlg) {
    std::string checks;
    for (int nID : RADIOS) {
        checks += ::IsDlgButtonChecked(dlg.m_hWnd, nID) == BST_CHECKED ? 'x' : '.';
    }
    return checks;
}

// Checks of A, B, C (the group, with a label between B and C) and D (the next group).
struct SaveCase {
    const char* pszChecks;
    int nExpected;
};

TEST(DataExchange, RadioSavesTheIndexOfTheCheckedButtonOfTheGroup) {
    const SaveCase cases[] = {
        {"....", -1}, {"x...", 0}, {".x..", 1}, {"..x.", 2}, {"...x", -1}, {"x..x", 0},
    };
    CProbeDlg dlg;
    dlg.RunInside([&] {
        for (const SaveCase& c : cases) {
            SetChecks(dlg, c.pszChecks);
            dlg.m_nRadio = 7;
            EXPECT_TRUE(dlg.UpdateData(TRUE));
            EXPECT_EQ(c.nExpected, dlg.m_nRadio) << "checks " << c.pszChecks;
        }
    });
}

struct LoadCase {
    int nValue;
    const char* pszExpected;
};

TEST(DataExchange, RadioLoadChecksOneButtonAndClearsTheRestOfTheGroup) {
    const LoadCase cases[] = {{0, "x..x"}, {1, ".x.x"}, {2, "..xx"}, {-1, "...x"}, {3, "...x"}};
    CProbeDlg dlg;
    dlg.RunInside([&] {
        for (const LoadCase& c : cases) {
            SetChecks(dlg, "xxxx");
            dlg.m_nRadio = c.nValue;
            EXPECT_TRUE(dlg.UpdateData(FALSE));
            EXPECT_EQ(c.pszExpected, GetChecks(dlg)) << "value " << c.nValue;
        }
    });
}

TEST(DataExchange, RadioWithoutItsFirstButtonFailsAndChangesNothing) {
    CProbeDlg dlg;
    dlg.m_nRadioID = 999;
    dlg.RunInside([&] {
        SetChecks(dlg, ".x..");
        dlg.m_nRadio = 2;
        EXPECT_FALSE(dlg.UpdateData(TRUE));
        EXPECT_EQ(2, dlg.m_nRadio);
        EXPECT_FALSE(dlg.UpdateData(FALSE));
        EXPECT_EQ(".x..", GetChecks(dlg));
    });
}

} // namespace
