// Not checks: pictures of the main window for the documentation, as it opens and in the middle
// of a solve. run-e2e --screenshots sets NONAGRID_SHOT_DIR; each test writes its picture there
// as NAME.bmp, which run-e2e turns into NAME.png.
#include "remote/Screen.h"
#include "tests/e2e/SolvingTest.h"

#include <cstdlib>
#include <string>

namespace e2e {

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

    // Writes the main window, as the display shows it once its painting is done, to
    // NAME.bmp in the picture folder.
    void TakeShot(const char* pszName) const {
        // The window is the active one; the picture shows it as it is.
        Session().ShowCaptionActive();
        WriteBitmap(Session().WindowImage(), ShotDir() + "\\" + pszName + ".bmp");
    }
};

TEST_F(Screenshot, FreshWindow) {
    TakeShot("main-window");
}

// The worked example after its eighth step: the search has just fallen back and emptied the
// light red (0,5), the other cells are light green and the bar stands at 48 of 81.
TEST_F(Screenshot, Solving) {
    Session().StartStepping(Puzzle("worked-example"));
    for (int nStep = 1; nStep <= 8; ++nStep) {
        Session().Step();
    }
    // As the user would see it, one speed chosen.
    Session().SelectSpeed(IDC_SPEED_MEDIUM);
    TakeShot("solving");
}

} // namespace e2e
