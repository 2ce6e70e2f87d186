// The fixture of every end-to-end test: a fresh Nonagrid.exe per test, ended afterwards.
#pragma once

#include "remote/AppProcess.h"
#include "remote/NonagridSession.h"
#include "remote/RemoteDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace e2e {

// The tests speak the language of the library that drives the program.
using namespace remote;

// Where Nonagrid.exe is: the command line's last argument or NONAGRID_EXE.
void SetExePath(const std::string& strPath);
const std::string& ExePath();

class CNonagridTest : public testing::Test {
protected:
    // Starts the program and waits until its main window is shown and idle.
    void SetUp() override;
    // Ends the program if the test has not.
    void TearDown() override;

    const CNonagridSession& Session() const { return *m_pSession; }
    const CAppProcess& App() const { return m_pSession->App(); }
    const CRemoteDialog& Main() const { return m_pSession->Main(); }
    // Once this returns, the program has handled everything posted to it, has painted what that
    // left to paint, and waits for input.
    void Settle() const { m_pSession->Settle(); }
    // Waits for a box other than the main window with this caption.
    CRemoteDialog WaitForBox(const std::string& strCaption) const {
        return m_pSession->WaitForBox(strCaption);
    }
    // The focused control of a dialog of the program; fails if none is focused.
    HWND FocusIn(const CRemoteDialog& dialog) const;

private:
    std::unique_ptr<CNonagridSession> m_pSession;
};

} // namespace e2e
