#include "solve-cli/Replay.h"

#include "solve-cli/Interrupt.h"
#include "solve-cli/PuzzleInput.h"
#include "solve-cli/ReplayPage.h"
#include "solve-cli/Report.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include "cli-common/WideText.h"
#endif

namespace solve {

namespace {

// The page's file, created or emptied (UTF-8 names; on Windows by the wide name).
std::FILE* CreatePage(const std::string& strPath) {
#ifdef _WIN32
    return ::_wfopen(cli_common::Widen(strPath).c_str(), L"wb");
#else
    return std::fopen(strPath.c_str(), "wb");
#endif
}

void RemovePage(const std::string& strPath) {
#ifdef _WIN32
    ::_wremove(cli_common::Widen(strPath).c_str());
#else
    std::remove(strPath.c_str());
#endif
}

// The page would be written over the file the puzzle is read from.
bool IsThePuzzlesFile(const std::string& strPage, const std::string& strArgument) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::u8path(strPage),
                                       std::filesystem::u8path(strArgument), error);
}

// Writes the page; false with a message on pErr when it could not be written whole, and then
// no part of it is left.
bool WritePage(const std::string& strPath, const CReplayTrace& trace, const std::string& strOutcome,
               std::FILE* pErr) {
    errno = 0;
    std::FILE* pPage = CreatePage(strPath);
    if (pPage == nullptr) {
        std::fprintf(pErr, "nonagrid-solve: %s cannot be written: %s\n", strPath.c_str(),
                     std::strerror(errno != 0 ? errno : EIO));
        return false;
    }
    WriteReplayPage(pPage, trace, strOutcome);
    const bool bFailed = std::ferror(pPage) != 0;
    int nError = errno;
    if (std::fclose(pPage) != 0 || bFailed) {
        nError = errno != 0 ? errno : (nError != 0 ? nError : EIO);
        RemovePage(strPath);
        std::fprintf(pErr, "nonagrid-solve: %s could not be written whole: %s\n", strPath.c_str(),
                     std::strerror(nError));
        return false;
    }
    return true;
}

} // namespace

RunEnd SolveForReplay(const CSolveOptions& options, std::int64_t nMaxSteps, std::FILE* pIn,
                      COutput& out, std::FILE* pErr) {
    const std::string& strArgument = options.puzzles.front();
    if (IsThePuzzlesFile(options.strReplay, strArgument)) {
        std::fprintf(pErr, "nonagrid-solve: --replay %s would write over the puzzle it reads\n",
                     options.strReplay.c_str());
        return RunEnd::Bad;
    }
    CPuzzleIn puzzle;
    std::int64_t nPuzzles = 0;
    ReadArgument(strArgument, 1, pIn, [&](const CPuzzleIn& read) {
        if (nPuzzles++ == 0) {
            puzzle = read;
        }
    });
    if (IsInterrupted()) {
        return RunEnd::Interrupted;
    }
    if (nPuzzles != 1) {
        std::fprintf(pErr, "nonagrid-solve: --replay takes one puzzle, and %s holds %lld\n",
                     strArgument.c_str(), static_cast<long long>(nPuzzles));
        return RunEnd::Bad;
    }
    ReadPuzzle(puzzle);
    CReport report(options, out);
    if (!puzzle.bRead) {
        CRunResult result;
        result.strOutcome = puzzle.strFault;
        report.Result(puzzle.strSource, result, false);
        return RunEnd::Bad;
    }
    // Stopped one step past what a page holds; the sink below sees every step.
    CSolveOptions traced = options;
    traced.nMaxSteps = std::min(options.nMaxSteps, nMaxSteps + 1);
    CProgress progress;
    CPuzzleRunner runner(traced, progress, 0);
    CReplayTrace trace(puzzle.grid);
    const CRunResult result =
        runner.Run(puzzle.grid, [&](std::int64_t nStep, const CTraceStep& step, const Grid& shown) {
            if (nStep <= nMaxSteps) {
                trace.Add(step, shown);
            }
        });
    if (result.nEnd == RunEnd::Interrupted) {
        return RunEnd::Interrupted;
    }
    if (result.nSteps > nMaxSteps) {
        std::fprintf(pErr,
                     "nonagrid-solve: the search goes on past %lld steps, the most a replay "
                     "holds; no page written (--max-steps %lld replays it that far)\n",
                     static_cast<long long>(nMaxSteps), static_cast<long long>(nMaxSteps));
        return RunEnd::Bad;
    }
    RunEnd nEnd = result.nEnd;
    if (nEnd != RunEnd::Bad && !WritePage(options.strReplay, trace, result.strOutcome, pErr)) {
        nEnd = RunEnd::Bad;
    }
    report.Result(puzzle.strSource, result, true);
    return nEnd;
}

} // namespace solve
