#include "tests/framework/ProbeDlg.h"

#include <gtest/gtest.h>

namespace {

TEST(WinApp, RegistersItselfAndIsNamedAfterItsModuleByDefault) {
    EXPECT_EQ(nullptr, AfxGetApp());
    {
        CWinApp app;
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_STREQ("framework_tests", app.m_pszAppName);
        EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
        EXPECT_EQ(0, app.ExitInstance()) << "the exit code of a program that ran";
        app.m_nExitCode = 1;
        EXPECT_EQ(1, app.ExitInstance());
    }
    EXPECT_EQ(nullptr, AfxGetApp());
    CTestApp named;
    EXPECT_STREQ("Framework tests", named.m_pszAppName);
}

} // namespace
