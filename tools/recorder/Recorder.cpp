// nonagrid-recorder.exe NONAGRID.exe PUZZLE SPEED FRAMES_DIR
// Starts Nonagrid.exe, types PUZZLE (one line of 81, as nonagrid-remote check prints it) and
// takes the solve one step at a time through the hidden "Step it" button, so that every step is
// one picture: the window as the display shows it with the puzzle typed (frame-0000.bmp) and
// after each step, the outcome box included in the last. Each shows the button of SPEED (slow,
// medium or fast) checked, as a user who picked it sees the window. Prints the number of steps.
// tools/record turns the frames into a GIF.
#include "cli-common/OneLine.h"
#include "engine/HeadlessSearch.h"
#include "puzzle/PuzzleText.h"
#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Screen.h"
#include "remote/Wait.h"
#include "remote/Window.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// A longer solve would make a GIF of several megabytes, from as many window bitmaps of about
// 1 MB each: the run is counted before the first of them is taken.
constexpr int MAX_STEPS = 500;

class CRecorder {
public:
    CRecorder(const std::string& strExe, int nSpeedId, const std::string& strDir)
        : m_session(strExe), m_nSpeedId(nSpeedId), m_strDir(strDir), m_nFrames(0) {}

    // The window as it is painted now, its caption active as on a desktop.
    void TakeFrame() {
        m_session.ShowCaptionActive();
        char szName[32];
        std::snprintf(szName, sizeof szName, "\\frame-%04d.bmp", m_nFrames);
        remote::WriteBitmap(m_session.WindowImage(), m_strDir + szName);
        ++m_nFrames;
    }

    // The number of steps to the outcome; fails when a check refuses the puzzle.
    int Record(const Grid& grid) {
        m_session.Type(grid);
        m_session.SelectSpeed(m_nSpeedId);
        TakeFrame();
        // "Solve it!" with no speed checked starts no timer: the steps are this program's alone.
        // The button is checked again before the first step's frame, as the user's stays.
        m_session.StartStepping(grid);
        m_session.SelectSpeed(m_nSpeedId);
        if (!m_session.MessageBoxes().empty()) {
            std::string strText = remote::ReadMessageBox(m_session.MessageBoxes().front()).strText;
            strText.resize(JoinLines(&strText[0], strText.size()));
            remote::Fail("expected \"Solve it!\" to start, saw Nonagrid refuse the puzzle: " +
                         strText);
        }
        // Once the program has taken the puzzle, its run is the one counted here.
        const auto pSearch = std::make_unique<CHeadlessSearch>(grid);
        if (pSearch->StepsToEnd(MAX_STEPS) > MAX_STEPS) {
            remote::Fail("this solve takes more than " + std::to_string(MAX_STEPS) +
                         " steps, more than a recording holds");
        }
        int nSteps = 0;
        while (m_session.MessageBoxes().empty()) {
            if (nSteps == MAX_STEPS) {
                remote::Fail("expected the solve to end within the " + std::to_string(MAX_STEPS) +
                             " steps counted for it, saw it go on");
            }
            m_session.Step();
            ++nSteps;
            TakeFrame();
        }
        return nSteps;
    }

private:
    remote::CNonagridSession m_session;
    int m_nSpeedId;
    std::string m_strDir;
    int m_nFrames;
};

} // namespace

int main(int argc, char** argv) {
    const int nSpeedId = argc == 5 ? remote::SpeedIdOf(argv[3]) : 0;
    if (nSpeedId == 0) {
        std::fprintf(stderr, "usage: nonagrid-recorder.exe NONAGRID.exe PUZZLE slow|medium|fast "
                             "FRAMES_DIR\n");
        return 2;
    }
    Grid grid{};
    PuzzleTextError error{};
    if (!ReadPuzzleText(argv[2], std::strlen(argv[2]), grid, error)) {
        std::fprintf(stderr, "nonagrid-recorder: %s\n", error.szMessage);
        return 1;
    }
    try {
        CRecorder recorder(argv[1], nSpeedId, argv[4]);
        std::printf("%d\n", recorder.Record(grid));
        return 0;
    } catch (const remote::CRemoteError& failure) {
        std::fprintf(stderr, "nonagrid-recorder: %s\n", failure.what());
        return 1;
    }
}
