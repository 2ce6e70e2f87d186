// Every way of closing the main window ends the process at once, with exit code 0.
#include "remote/NonagridWindows.h"
#include "remote/Window.h"
#include "tests/e2e/NonagridTest.h"

namespace e2e {

enum class EndBy { Escape, EnterInACell, CloseBox };

void PrintTo(EndBy ending, std::ostream* pOut) {
    static const char* const names[] = {"Escape", "EnterInACell", "CloseBox"};
    *pOut << names[static_cast<int>(ending)];
}

class Ending : public CNonagridTest, public testing::WithParamInterface<EndBy> {};

TEST_P(Ending, EndsTheProcessWithExitCodeZero) {
    switch (GetParam()) {
    case EndBy::Escape:
        Session().Main().PressKey(FocusIn(Session().Main()), VK_ESCAPE);
        break;
    case EndBy::EnterInACell: {
        // With no default push button, Enter in a cell is the dialog's OK.
        const HWND hCell = Session().Main().Item(IDC_CELL_FIRST + 40);
        Session().Main().FocusControl(hCell);
        Session().Settle();
        ASSERT_EQ(hCell, FocusIn(Session().Main()))
            << "focus on " << Describe(FocusIn(Session().Main()));
        Session().Main().PressKey(hCell, VK_RETURN);
        break;
    }
    case EndBy::CloseBox:
        Session().Main().SysCommand(SC_CLOSE);
        break;
    }
    EXPECT_EQ(0u, Session().App().WaitForExit());
}

INSTANTIATE_TEST_SUITE_P(, Ending,
                         testing::Values(EndBy::Escape, EndBy::EnterInACell, EndBy::CloseBox),
                         testing::PrintToStringParamName());

} // namespace e2e
