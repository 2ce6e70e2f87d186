// The fixture of every end-to-end test: a fresh Nonagrid.exe per test, ended afterwards.
#pragma once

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
    // The focused control of a dialog of the program; fails if none is focused.
    HWND FocusIn(const CRemoteDialog& dialog) const;

private:
    std::unique_ptr<CNonagridSession> m_pSession;
};

} // namespace e2e
