// Not a check: the picture of the main window as it opens, for the documentation. run-e2e
// --screenshot sets NONAGRID_SHOT_DIR and takes the picture when this test asks for it.
#include "NonagridTest.h"
#include "driver/Screen.h"
#include "driver/Wait.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace e2e {

namespace {

constexpr DWORD SHOT_TIMEOUT_MS = 20000;

bool FileExists(const std::string& strPath) {
    return ::GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The request holds the window's geometry as ImageMagick crops it; it appears whole, by rename.
void RequestShot(const std::string& strDir, const RECT& rect) {
    const std::string strTemp = strDir + "\\request.tmp";
    FILE* pFile = std::fopen(strTemp.c_str(), "w");
    ASSERT_NE(nullptr, pFile) << "cannot write " << strTemp;
    std::fprintf(pFile, "%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top,
                 rect.left, rect.top);
    std::fclose(pFile);
    ASSERT_TRUE(::MoveFileA(strTemp.c_str(), (strDir + "\\request").c_str()))
        << "cannot rename " << strTemp << ", error " << ::GetLastError();
}

} // namespace

class Screenshot : public CNonagridTest {
protected:
    void SetUp() override {
        if (ShotDir().empty()) {
            GTEST_SKIP() << "NONAGRID_SHOT_DIR is not set (run-e2e --screenshot sets it)";
        }
        CNonagridTest::SetUp();
    }

    static std::string ShotDir() {
        const char* pszDir = std::getenv("NONAGRID_SHOT_DIR");
        return pszDir != nullptr ? pszDir : "";
    }
};

TEST_F(Screenshot, FreshWindow) {
    const std::string strDir = ShotDir();
    PaintNow(Main().GetHwnd());
    RECT rect = {};
    ::GetWindowRect(Main().GetHwnd(), &rect);
    RequestShot(strDir, rect);
    const std::string strDone = strDir + "\\done";
    EXPECT_TRUE(WaitUntil([&] { return FileExists(strDone); }, SHOT_TIMEOUT_MS))
        << "expected run-e2e to take the screenshot within " << SHOT_TIMEOUT_MS << " ms, saw no "
        << strDone;
}

} // namespace e2e
