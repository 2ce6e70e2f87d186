#include "tests/e2e/NonagridTest.h"

#include "remote/Window.h"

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
    m_pSession = std::make_unique<CNonagridSession>(ExePath());
}

void CNonagridTest::TearDown() {
    m_pSession.reset();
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
