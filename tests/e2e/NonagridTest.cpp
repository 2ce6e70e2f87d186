#include "NonagridTest.h"

#include "NonagridWindows.h"
#include "driver/Wait.h"
#include "driver/Window.h"

namespace e2e {

namespace {

std::string& ExePathStore() {
    static std::string strPath;
    return strPath;
}

} // namespace

void SetExePath(const std::string& strPath) {
    ExePathStore() = strPath;
}

const std::string& ExePath() {
    return ExePathStore();
}

void CNonagridTest::SetUp() {
    m_pApp = std::make_unique<CAppProcess>(ExePath());
    m_pMain = std::make_unique<CRemoteDialog>(
        m_pApp->WaitForDialog(MAIN_CAPTION, nullptr, START_TIMEOUT_MS));
    m_pFence = std::make_unique<CQueueFence>(m_pMain->Item(IDC_STEP));
    Settle();
}

void CNonagridTest::TearDown() {
    m_pFence.reset();
    m_pMain.reset();
    m_pApp.reset();
}

void CNonagridTest::Settle() const {
    m_pFence->Pass();
    m_pMain->WaitIdle();
}

CRemoteDialog CNonagridTest::WaitForBox(const std::string& strCaption) const {
    return CRemoteDialog(m_pApp->WaitForDialog(strCaption, m_pMain->GetHwnd()));
}

HWND CNonagridTest::FocusIn(const CRemoteDialog& dialog) const {
    const HWND hFocus = dialog.Focus();
    if (hFocus == nullptr || ::GetAncestor(hFocus, GA_ROOT) != dialog.GetHwnd()) {
        Fail("expected a focused control in " + Describe(dialog.GetHwnd()) + ", saw focus on " +
             (hFocus == nullptr ? std::string("nothing") : Describe(hFocus)));
    }
    return hFocus;
}

} // namespace e2e
