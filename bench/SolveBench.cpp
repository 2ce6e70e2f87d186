// nonagrid-solve's batch against the bare search, in the same run as the solving core's own
// benchmarks (CoreBench.cpp is built into this program too): the whole program on a batch file
// on one thread, reading, checking, searching and printing, against the search it runs
// (CFastSearch) alone on the same puzzles, and the window's search (CHeadlessSearch) beside.
// The program's overhead is the ratio of the first two times, less one.
//
// The batches: the grids of tests/data/puzzles.txt, and tests/data/qqwing-puzzles.txt (4000
// puzzles of qqwing's four difficulties). The results are written to the null device.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/HeadlessSearch.h"
#include "fast-search/FastSearch.h"
#include "puzzle/CellEntry.h"
#include "puzzle/PuzzleText.h"
#include "solve-cli/SolveProgram.h"
#include "testkit/fixtures/PuzzleFile.h"

namespace {

struct CBatch {
    std::string strPath;
    std::vector<Grid> grids; // the puzzles the program searches: read, and without a repeat
    std::int64_t nSteps = 0; // all their runs' steps
};

// The batch file's puzzles as the program reads them: one a line, comments dropped.
void ReadBatch(CBatch& batch) {
    std::ifstream file(batch.strPath);
    std::string strLine;
    while (std::getline(file, strLine)) {
        Grid grid{};
        PuzzleTextError textError{};
        EntryError entryError{};
        if (CountKeptCharacters(strLine.data(), strLine.size()) > 0 &&
            ReadPuzzleText(strLine.data(), strLine.size(), grid, textError) &&
            FindDuplicate(grid, entryError)) {
            batch.grids.push_back(grid);
        }
    }
    auto pSearch = std::make_unique<CHeadlessSearch>(Grid{});
    for (const Grid& grid : batch.grids) {
        pSearch->SetPuzzle(grid);
        batch.nSteps += pSearch->StepsToEnd();
    }
}

// puzzles.txt names each grid: its second field alone makes the batch file.
const CBatch& PuzzleFileBatch() {
    static CBatch s_batch;
    if (s_batch.strPath.empty()) {
        s_batch.strPath = "solve-bench-puzzles.txt";
        std::ifstream in(support::DataFilePath("puzzles.txt"));
        std::ofstream out(s_batch.strPath);
        std::string strLine;
        while (std::getline(in, strLine)) {
            std::istringstream fields(strLine);
            std::string strName;
            std::string strGrid;
            if (strLine[0] != '#' && fields >> strName >> strGrid) {
                out << strGrid << '\n';
            }
        }
        out.close();
        ReadBatch(s_batch);
    }
    return s_batch;
}

const CBatch& QqwingBatch() {
    static CBatch s_batch;
    if (s_batch.strPath.empty()) {
        s_batch.strPath = support::DataFilePath("qqwing-puzzles.txt");
        ReadBatch(s_batch);
    }
    return s_batch;
}

void SetRates(benchmark::State& state, const CBatch& batch) {
    const double dIterations = static_cast<double>(state.iterations());
    state.counters["steps_per_s"] = benchmark::Counter(
        static_cast<double>(batch.nSteps) * dIterations, benchmark::Counter::kIsRate);
    state.counters["puzzles_per_s"] = benchmark::Counter(
        static_cast<double>(batch.grids.size()) * dIterations, benchmark::Counter::kIsRate);
}

// The bare search the program runs: each puzzle's run from its start to its end, nothing read
// or printed.
void BM_BareBatch(benchmark::State& state, const CBatch& (*pfnBatch)()) {
    const CBatch& batch = pfnBatch();
    CFastSearch search;
    for (auto _ : state) {
        for (const Grid& grid : batch.grids) {
            search.Start(grid);
            benchmark::DoNotOptimize(search.Steps(INT64_MAX));
        }
    }
    SetRates(state, batch);
}

// The window's search on the same puzzles (nonagrid-solve --engine reference).
void BM_WindowBatch(benchmark::State& state, const CBatch& (*pfnBatch)()) {
    const CBatch& batch = pfnBatch();
    auto pSearch = std::make_unique<CHeadlessSearch>(Grid{});
    for (auto _ : state) {
        for (const Grid& grid : batch.grids) {
            pSearch->SetPuzzle(grid);
            benchmark::DoNotOptimize(pSearch->StepsToEnd());
        }
    }
    SetRates(state, batch);
}

// nonagrid-solve on the batch file, as a user runs it, its lines written to the null device.
void BM_SolveBatch(benchmark::State& state, const CBatch& (*pfnBatch)()) {
    const CBatch& batch = pfnBatch();
    std::FILE* pNull = std::fopen("/dev/null", "w");
    const char* const argv[] = {"nonagrid-solve", "--jobs", "1", batch.strPath.c_str()};
    for (auto _ : state) {
        benchmark::DoNotOptimize(solve::RunSolve(4, argv, stdin, pNull, stderr));
    }
    std::fclose(pNull);
    SetRates(state, batch);
}

BENCHMARK_CAPTURE(BM_BareBatch, puzzles_txt, PuzzleFileBatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveBatch, puzzles_txt, PuzzleFileBatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowBatch, puzzles_txt, PuzzleFileBatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareBatch, qqwing_4000, QqwingBatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveBatch, qqwing_4000, QqwingBatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowBatch, qqwing_4000, QqwingBatch)->Unit(benchmark::kMillisecond);

} // namespace
