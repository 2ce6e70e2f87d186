#include "bench/wine/BenchPuzzles.h"

#include "engine/HeadlessSearch.h"
#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Wait.h"
#include "remote/Window.h"
#include "testkit/fixtures/PuzzleFile.h"

#include <cstring>
#include <memory>

namespace winebench {

int CountSteps(const Grid& grid) {
    // The board stack is large for a stack frame.
    auto pSearch = std::make_unique<CHeadlessSearch>(grid);
    const int nSteps = pSearch->StepsToEnd();
    if (std::strcmp(pSearch->GetOutcome(), remote::SOLVED_TEXT) != 0) {
        remote::Fail(std::string("expected a benchmark puzzle to be solved, saw \"") +
                     pSearch->GetOutcome() + "\" after " + std::to_string(nSteps) + " steps");
    }
    return nSteps;
}

Grid GridAfterSteps(const Grid& grid, int nSteps) {
    auto pSearch = std::make_unique<CHeadlessSearch>(grid);
    pSearch->Start();
    for (int i = 0; i < nSteps && pSearch->GetOutcome() == nullptr; ++i) {
        pSearch->OnStep();
    }
    return pSearch->GetShown();
}

CBenchPuzzle Hard17Given(int nGiven) {
    Grid grid = support::LoadPuzzle("hard-17");
    const Grid solution = support::LoadPuzzle("hard-17-solution");
    for (int k = 0; k < nGiven; ++k) {
        grid[k] = solution[k];
    }
    return {"hard-17, first " + std::to_string(nGiven) + " cells given", grid, CountSteps(grid)};
}

CBenchPuzzle NamedPuzzle(const char* pszName) {
    const Grid grid = support::LoadPuzzle(pszName);
    return {pszName, grid, CountSteps(grid)};
}

void ExpectSolved(HWND hBox) {
    const std::string strText = remote::ReadMessageBox(hBox).strText;
    if (strText != remote::SOLVED_TEXT) {
        remote::Fail("expected the box " + remote::Quote(remote::SOLVED_TEXT) + ", saw " +
                     remote::Quote(strText));
    }
}

} // namespace winebench
