// The fixture of every end-to-end test: a fresh Nonagrid.exe per test, ended afterwards.
#pragma once

#include "driver/AppProcess.h"
#include "driver/RemoteDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace e2e {

// Where Nonagrid.exe is: the command line's last argument or NONAGRID_EXE.
void SetExePath(const std::string& strPath);
const std::string& ExePath();

class CNonagridTest : public testing::Test {
protected:
    // Starts the program and waits until its main window is shown and idle.
    void SetUp() override;
    // Ends the program if the test has not.
    void TearDown() override;

    CAppProcess& App() const { return *m_pApp; }
    const CRemoteDialog& Main() const { return *m_pMain; }
    // Once this returns, the program has handled everything posted to it and waits for input.
    void Settle() const;
    // Waits for a box other than the main window with this caption.
    CRemoteDialog WaitForBox(const std::string& strCaption) const;
    // The focused control of a dialog of the program; fails if none is focused.
    HWND FocusIn(const CRemoteDialog& dialog) const;

private:
    std::unique_ptr<CAppProcess> m_pApp;
    std::unique_ptr<CRemoteDialog> m_pMain;
    std::unique_ptr<CQueueFence> m_pFence;
};

} // namespace e2e
