// Not checks: pictures of the main window for the documentation, as it opens and in the middle
// of a solve. run-e2e --screenshots sets NONAGRID_SHOT_DIR and takes each picture when a test
// asks for it.
#include "SolvingTest.h"
#include "remote/Screen.h"
#include "remote/Wait.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace e2e {

namespace {

constexpr DWORD SHOT_TIMEOUT_MS = 20000;

bool FileExists(const std::string& strPath) {
    return ::GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

class Screenshot : public CSolvingTest {
protected:
    void SetUp() override {
        if (ShotDir().empty()) {
            GTEST_SKIP() << "NONAGRID_SHOT_DIR is not set (run-e2e --screenshots sets it)";
        }
        CSolvingTest::SetUp();
    }

    static std::string ShotDir() {
        const char* pszDir = std::getenv("NONAGRID_SHOT_DIR");
        return pszDir != nullptr ? pszDir : "";
    }

    // Has run-e2e write the main window, as it is painted now, to NAME.png and waits until it
    // has. The request holds the name and the window's geometry as ImageMagick crops it; it
    // appears whole, by rename.
    void TakeShot(const char* pszName) const {
        // The window is the active one, but Wine without a window manager never tells it so
        // after creation and draws its caption inactive; the picture shows it as it is.
        DWORD_PTR dwResult = 0;
        ::SendMessageTimeoutA(Main().GetHwnd(), WM_NCACTIVATE, TRUE, 0, SMTO_BLOCK, TIMEOUT_MS,
                              &dwResult);
        PaintNow(Main().GetHwnd());
        RECT rect = {};
        ::GetWindowRect(Main().GetHwnd(), &rect);
        const std::string strDir = ShotDir();
        const std::string strTemp = strDir + "\\request.tmp";
        FILE* pFile = std::fopen(strTemp.c_str(), "w");
        ASSERT_NE(nullptr, pFile) << "cannot write " << strTemp;
        std::fprintf(pFile, "%s %ldx%ld+%ld+%ld\n", pszName, rect.right - rect.left,
                     rect.bottom - rect.top, rect.left, rect.top);
        std::fclose(pFile);
        ASSERT_TRUE(::MoveFileA(strTemp.c_str(), (strDir + "\\request").c_str()))
            << "cannot rename " << strTemp << ", error " << ::GetLastError();

        const std::string strDone = strDir + "\\done";
        ASSERT_TRUE(WaitUntil([&] { return FileExists(strDone); }, SHOT_TIMEOUT_MS))
            << "expected run-e2e to take the screenshot within " << SHOT_TIMEOUT_MS
            << " ms, saw no " << strDone;
        ::DeleteFileA(strDone.c_str());
    }
};

TEST_F(Screenshot, FreshWindow) {
    TakeShot("main-window");
}

// The worked example after its eighth step: the search has just fallen back and emptied the
// light red (0,5), the other cells are light green and the bar stands at 48 of 81.
TEST_F(Screenshot, Solving) {
    StartStepping(Puzzle("worked-example"));
    for (int nStep = 1; nStep <= 8; ++nStep) {
        Step();
    }
    // As the user would see it, one speed chosen.
    SelectSpeed(IDC_SPEED_MEDIUM);
    TakeShot("solving");
}

} // namespace e2e
