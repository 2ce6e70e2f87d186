#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "remote/NonagridWindows.h"
#include "solve-cli/Output.h"
#include "solve-cli/PuzzleRun.h"
#include "solve-cli/Report.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "testkit/fixtures/WorkedExampleGrid.h"
#include "testkit/fixtures/WorkedExampleTrace.h"
#include "tests/solve-cli/SolveRun.h"

namespace {

using Lines = std::vector<std::string>;

// A puzzle of puzzles.txt as one line of symbols.
std::string Line(const char* pszName) {
    return solve::GridSymbols(support::LoadPuzzle(pszName));
}

// The outcome field of a line: what the window's box would say.
const std::string SOLVED = remote::SOLVED_TEXT;
const std::string NO_SOLUTION = remote::NO_SOLUTION_TEXT;

const std::string CELL_RULE = "a cell is a digit 1 to 9, or '.' or '0' when empty";

std::vector<std::string> Fields(const std::string& strLine, char chSeparator = '\t') {
    std::vector<std::string> fields;
    std::stringstream stream(strLine);
    std::string strField;
    while (std::getline(stream, strField, chSeparator)) {
        fields.push_back(strField);
    }
    return fields;
}

// ---- Exit codes

struct ExitCase {
    const char* pszName;
    std::vector<std::string> args; // puzzles by their names in puzzles.txt, or as they stand
    int nExit;
};

void PrintTo(const ExitCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class ExitCode : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitCode, TellsTheWorstEnd) {
    std::vector<std::string> args;
    for (const std::string& strArg : GetParam().args) {
        args.push_back(strArg[0] == '@' ? Line(strArg.c_str() + 1) : strArg);
    }
    const CSolveRun run = RunSolveWith(args);
    EXPECT_EQ(run.nExit, GetParam().nExit) << run.strErr;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Runs, ExitCode,
    testing::Values(
        ExitCase{"AllSolved", {"@worked-example", "@easy"}, 0},
        ExitCase{"NoSolution", {"@worked-example", "@dead-cell"}, 3},
        ExitCase{"BoundJustReached", {"--max-steps", "44", "@worked-example"}, 0},
        ExitCase{"BoundPastThirtyTwoBits", {"--max-steps", "2147483648", "@worked-example"}, 0},
        ExitCase{"LargestBound", {"--max-steps", "9223372036854775807", "@worked-example"}, 0},
        ExitCase{"BoundPassed", {"--max-steps=43", "@worked-example"}, 2},
        ExitCase{"CutShortOverNoSolution", {"--max-steps", "3", "@dead-cell", "@worked-example"}, 2},
        ExitCase{"RepeatedDigitOverNoSolution", {"@dead-cell", "@repeat-in-row"}, 1},
        ExitCase{"BadTextOverCutShort", {"--max-steps", "3", "@worked-example", "4.8"}, 1},
        ExitCase{"Help", {"--help"}, 0},
        ExitCase{"Version", {"--version"}, 0}));
INSTANTIATE_TEST_SUITE_P(
    Usage, ExitCode,
    testing::Values(
        ExitCase{"VersionWithAPuzzle", {"--version", "x"}, 1},
        ExitCase{"GridsWithoutTrace", {"--grids", "@easy"}, 1},
        ExitCase{"NegativeBound", {"--max-steps", "-1", "@easy"}, 1},
        ExitCase{"BoundMissing", {"@easy", "--max-steps"}, 1},
        ExitCase{"BoundTooLarge", {"--max-steps", "9223372036854775808", "@easy"}, 1},
        ExitCase{"NoJobs", {"--jobs", "0", "@easy"}, 1},
        ExitCase{"TooManyJobs", {"--jobs", "257", "@easy"}, 1},
        ExitCase{"UnknownEngine", {"--engine", "slow", "@easy"}, 1},
        ExitCase{"UnknownFormat", {"--format", "json", "@easy"}, 1},
        ExitCase{"UnknownOption", {"--quick", "@easy"}, 1}));
// clang-format on

struct UsageFaultCase {
    std::vector<std::string> args;
    const char* pszFault;
};

void PrintTo(const UsageFaultCase& c, std::ostream* pOut) {
    *pOut << c.args[0];
}

class UsageFault : public testing::TestWithParam<UsageFaultCase> {};

TEST_P(UsageFault, SaysWhatIsWrongAndPrintsNothing) {
    const CSolveRun run = RunSolveWith(GetParam().args, Line("easy"));
    EXPECT_EQ(run.strErr, "nonagrid-solve: " + std::string(GetParam().pszFault) +
                              " (nonagrid-solve --help says how it is used)\n");
    EXPECT_EQ(run.lines, Lines{});
    EXPECT_EQ(run.nExit, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, UsageFault,
    testing::Values(
        UsageFaultCase{{"--max-steps", "2147483648999999999999"},
                       "--max-steps takes a number of steps from 0 to 9223372036854775807, not '2147483648999999999999'"},
        UsageFaultCase{{"--max-steps", ""}, "--max-steps takes a number of steps from 0 to 9223372036854775807, not ''"},
        UsageFaultCase{{"--jobs"}, "--jobs takes a number of threads from 1 to 256, and nothing follows it"},
        UsageFaultCase{{"--engine"}, "--engine is fast or reference, and nothing follows it"},
        UsageFaultCase{{"--format=xml"}, "--format is text or csv, not 'xml'"},
        UsageFaultCase{{"--version", "x"}, "--version takes no PUZZLE, not 'x'"}));
// clang-format on

// -h is no puzzle text but the help, as for nonagrid-remote; after "--" it is a PUZZLE.
TEST(SolveProgram, TakesDashHForHelp) {
    const CSolveRun help = RunSolveWith({"-h"});
    EXPECT_EQ(help.nExit, 0);
    EXPECT_EQ(help.lines, RunSolveWith({"--help"}).lines);
    const CSolveRun puzzle = RunSolveWith({"--", "-h"});
    ASSERT_EQ(puzzle.lines.size(), 1u);
    EXPECT_EQ(Fields(puzzle.lines[0])[0], "arg 1");
}

// Standard input is not a terminal here: with no PUZZLE it is read, as "-" is; an empty one
// prints nothing, a header neither.
TEST(SolveProgram, ReadsStandardInputWhenNoPuzzleIsGiven) {
    const std::string strBatch = Line("easy") + "\n" + Line("worked-example") + "\n";
    const CSolveRun run = RunSolveWith({"--jobs", "2"}, strBatch);
    EXPECT_EQ(run.lines, RunSolveWith({"-"}, strBatch).lines);
    EXPECT_EQ(run.lines.size(), 2u);
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--format", "csv"}}) {
        const CSolveRun empty = RunSolveWith(args, "");
        EXPECT_EQ(empty.nExit, 0);
        EXPECT_EQ(empty.lines, Lines{});
        EXPECT_EQ(empty.strErr, "");
    }
}

// ---- A batch: every line read and reported on its own

// A short bad first line makes no grid of it: each line is a puzzle of its own, and each
// fault names its column alone beside the batch's line.
TEST(SolveProgram, BatchReportsEveryPuzzleLineGoodOrBad) {
    const std::string strBatch = "\xEF\xBB\xBF"
                                 "4.8 1.. 73. # a short bad first line\r\n" +
                                 Line("worked-example") +
                                 "\r\n"
                                 "\r\n"
                                 "   # an indented comment\n"
                                 "------+-------+------\n" +
                                 Line("easy").replace(4, 1, "x") + "\n" + Line("dead-cell") + "\r" +
                                 Line("easy").substr(1) + "\n" + Line("repeat-in-row") + "\n" +
                                 std::string(5000, '.') + "\n" + std::string(5000, ' ') + "\n" +
                                 std::string(5000, ' ') + "# a comment past the cut\n" +
                                 std::string(5000, '-') + " \t\n" + Line("easy");
    const CSolveRun run = RunSolveWith({"-"}, strBatch);
    EXPECT_EQ(run.nExit, 1);
    const Lines expected = {
        "-:1\t0\t-\tBad symbol '#' at column 13: " + CELL_RULE,
        "-:2\t44\t" + Line("worked-example-solution") + "\t" + SOLVED,
        "-:6\t0\t-\tBad symbol 'x' at column 5: " + CELL_RULE,
        "-:7\t1\t" + Line("dead-cell") + "\t" + NO_SOLUTION,
        "-:8\t0\t-\t81 cell symbols needed, 80 found (" + CELL_RULE + ")",
        "-:9\t0\t" + Line("repeat-in-row") +
            "\tCell [1][1] and Cell [1][5] are duplicated in same row",
        "-:10\t0\t-\tMore than 4096 characters: too long for a puzzle",
        "-:14\t52\t" + Line("easy-solution") + "\t" + SOLVED,
    };
    EXPECT_EQ(run.lines, expected);
}

TEST(SolveProgram, ArgumentsAreReportedInTurnWhateverFails) {
    const CSolveRun run = RunSolveWith({Line("easy"), "no-such-file.txt", Line("dead-cell")});
    const Lines expected = {
        "arg 1\t52\t" + Line("easy-solution") + "\t" + SOLVED,
        "arg 2\t0\t-\tno such file, and not a puzzle text: Bad symbol 'n' at line 1, column 1: " +
            CELL_RULE,
        "arg 3\t1\t" + Line("dead-cell") + "\t" + NO_SOLUTION,
    };
    EXPECT_EQ(run.lines, expected);
}

// ---- Files: one puzzle, or a batch

const std::string WORKED_DRAWN(WORKED_GRID_DRAWN);

std::string Repeated(const std::string& strText, int nTimes) {
    std::string strAll;
    for (int i = 0; i < nTimes; ++i) {
        strAll += strText;
    }
    return strAll;
}

struct FileCase {
    const char* pszName;
    std::string strContent;
    Lines expected; // FILE stands for the file's path, N for the line's number
};

void PrintTo(const FileCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class PuzzleFile : public testing::TestWithParam<FileCase> {};

TEST_P(PuzzleFile, IsReadAsOnePuzzleOrABatch) {
    const CTempFile file(GetParam().strContent);
    const CSolveRun run = RunSolveWith({file.Path()});
    Lines expected = Replaced(GetParam().expected, "FILE", file.Path());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = Replaced({expected[i]}, ":N\t", ":" + std::to_string(i + 1) + "\t")[0];
    }
    EXPECT_EQ(run.lines, expected);
}

// The worked example's lines in UTF-16, with its byte order mark.
std::string Utf16(const std::string& strAscii, bool bLittle) {
    std::string strBytes = bLittle ? "\xFF\xFE" : "\xFE\xFF";
    for (const char ch : strAscii) {
        strBytes += bLittle ? std::string{ch, '\0'} : std::string{'\0', ch};
    }
    return strBytes;
}

// The puzzle on one line in UTF-16 little endian with a lone high surrogate before cell k.
std::string Utf16WithLoneSurrogate(const std::string& strPuzzle, std::size_t k) {
    return Utf16(strPuzzle, true).insert(2 + 2 * k, "\x3D\xD8");
}

const std::string EASY_SOLVED = "\t52\t" + Line("easy-solution") + "\t" + SOLVED;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, PuzzleFile,
    testing::Values(
        FileCase{"GridOnNineLines", WORKED_DRAWN, {"FILE\t44\t" + Line("worked-example-solution") + "\t" + SOLVED}},
        FileCase{"OneLine", "\n\n" + Line("easy") + "\n", {"FILE" + EASY_SOLVED}},
        FileCase{"TwoLines", Line("easy") + "\n" + Line("easy"), {"FILE:1" + EASY_SOLVED, "FILE:2" + EASY_SOLVED}},
        // More lines than a grid's rows, each short: a batch before the file ends.
        FileCase{"ManyShortLines", Repeated("123\n", 10), Lines(10, "FILE:N\t0\t-\t81 cell symbols needed, 3 found (" + CELL_RULE + ")")},
        FileCase{"NothingButComments", "# one\n\n  # two\n+---+\n", {"FILE\t0\t-\tholds no puzzle: only blank lines, comments and layout"}},
        FileCase{"Empty", "", {"FILE\t0\t-\tholds no puzzle: only blank lines, comments and layout"}},
        FileCase{"NothingButMuchComment", Repeated("# c\n", 20000), {"FILE\t0\t-\tholds no puzzle: only blank lines, comments and layout"}},
        // Longer than a file of one puzzle: a batch, whatever it holds.
        FileCase{"PuzzleWithMuchComment", Line("easy") + "\n" + Repeated("# a comment\n", 6000), {"FILE:1" + EASY_SOLVED}},
        FileCase{"BatchAfterMuchComment", Repeated("# c\n\n", 20000) + std::string(70000, '#') + "\n" + Line("easy"),
                 {"FILE:40002" + EASY_SOLVED}},
        FileCase{"GridInUtf16LittleEndian", Utf16(WORKED_DRAWN, true), {"FILE\t44\t" + Line("worked-example-solution") + "\t" + SOLVED}},
        FileCase{"BatchInUtf16BigEndian", Utf16("# two\r\n" + Line("easy") + "\r\n" + Line("easy"), false),
                 {"FILE:2" + EASY_SOLVED, "FILE:3" + EASY_SOLVED}},
        // What was there is named, never a character that stands in for it.
        FileCase{"Utf16OfAnOddLength", Utf16(Line("easy") + "\n" + Line("easy"), true) + "\x0A",
                 {"FILE:1" + EASY_SOLVED,
                  "FILE:2\t0\t-\tOdd last byte (0x0A) at column 82: UTF-16 takes two bytes for each code unit"}},
        FileCase{"Utf16WithALoneSurrogate", Utf16WithLoneSurrogate(Line("easy"), 4),
                 {"FILE:1\t0\t-\tLone UTF-16 surrogate (code unit 0xD83D) at column 5: the file is not well-formed UTF-16"}},
        // A line is cut at 4096 characters, not bytes: 2100 two-byte ones are none too many, nor
        // are 4096 of three bytes, in UTF-8 or in UTF-16; one more is.
        FileCase{"LongLinesCountCharacters",
                 Repeated("\u00E9", 2100) + "\n" + Repeated("\u20AC", 4096) + "\n" + Repeated("\u20AC", 4096) + "1\n" + Line("easy"),
                 {"FILE:1\t0\t-\tBad symbol '\u00E9' (U+00E9) at column 1: " + CELL_RULE,
                  "FILE:2\t0\t-\tBad symbol '\u20AC' (U+20AC) at column 1: " + CELL_RULE,
                  "FILE:3\t0\t-\tMore than 4096 characters: too long for a puzzle", "FILE:4" + EASY_SOLVED}},
        // At the cut itself, a line of no more bytes than the cut's characters is whole, and
        // one of more bytes is counted by its characters.
        FileCase{"LinesAtTheCut",
                 Repeated(" ", 4095) + "1\n" + Repeated(" ", 4096) + "1\n" + Repeated(" ", 4094) + "\u00E91\n" + Repeated(" ", 4095) + "\u00E91",
                 {"FILE:1\t0\t-\t81 cell symbols needed, 1 found (" + CELL_RULE + ")",
                  "FILE:2\t0\t-\tMore than 4096 characters: too long for a puzzle",
                  "FILE:3\t0\t-\tBad symbol '\u00E9' (U+00E9) at column 4095: " + CELL_RULE,
                  "FILE:4\t0\t-\tMore than 4096 characters: too long for a puzzle"}},
        FileCase{"Utf16LongLinesCountCharacters", "\xFF\xFE" + Repeated("\xAC\x20", 4096) + std::string("\n\0", 2) + Repeated("\xAC\x20", 4096) + std::string("1\0", 2),
                 {"FILE:1\t0\t-\tBad symbol '\u20AC' (U+20AC) at column 1: " + CELL_RULE,
                  "FILE:2\t0\t-\tMore than 4096 characters: too long for a puzzle"}},
        // A comment is told by its first kept character, wherever the cut falls.
        FileCase{"CommentPastTheCut", Repeated(" ", 4096) + "#x\n" + Line("easy"), {"FILE" + EASY_SOLVED}},
        // A NUL past the cut stands for no character: what follows it is still seen.
        FileCase{"NulPastTheCut", Repeated(" ", 4096) + std::string("\0x\n", 3),
                 {"FILE:1\t0\t-\tMore than 4096 characters: too long for a puzzle"}},
        FileCase{"Utf16CommentPastTheCut", Utf16(Repeated(" ", 4096) + "#x\n" + Line("easy"), true), {"FILE" + EASY_SOLVED}},
        FileCase{"Utf16WithALoneSurrogateInAComment", Utf16("#", true) + Utf16WithLoneSurrogate(" \n" + Line("easy"), 0).substr(2),
                 {"FILE" + EASY_SOLVED}}));
// clang-format on

struct RefusedCase {
    const char* pszPath;
    const char* pszMessage;
};

void PrintTo(const RefusedCase& c, std::ostream* pOut) {
    *pOut << c.pszPath;
}

class RefusedFile : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, IsNamedWithoutStoppingTheRest) {
    const CSolveRun run = RunSolveWith({GetParam().pszPath, Line("easy")});
    EXPECT_EQ(run.nExit, 1);
    const Lines expected = {std::string(GetParam().pszPath) + "\t0\t-\t" + GetParam().pszMessage,
                            "arg 2\t52\t" + Line("easy-solution") + "\t" + SOLVED};
    EXPECT_EQ(run.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedFile,
                         testing::Values(RefusedCase{"/", "not a regular file: a directory"},
                                         RefusedCase{"/dev/null", "not a regular file: a device"}));

// A FIFO with no writer would hold a reader for ever: it is refused without being opened.
TEST(SolveProgram, RefusesAFifoWithoutWaitingForAWriter) {
    const std::string strFifo = testing::TempDir() + "solve-cli-fifo-" + std::to_string(getpid());
    ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
    const CSolveRun run = RunSolveWith({strFifo});
    unlink(strFifo.c_str());
    EXPECT_EQ(run.lines, Lines{strFifo + "\t0\t-\tnot a regular file: a pipe"});
}

// The system says why a name that names something cannot be read.
TEST(SolveProgram, NamesTheSystemsReasonForAFileItCannotOpen) {
    const std::string strFolder = testing::TempDir() + "solve-cli-" + std::to_string(getpid());
    const std::string strLoop = strFolder + "/loop";
    const std::string strShut = strFolder + "/shut";
    ASSERT_EQ(mkdir(strFolder.c_str(), 0700), 0);
    ASSERT_EQ(symlink(strLoop.c_str(), strLoop.c_str()), 0);
    ASSERT_EQ(mkdir(strShut.c_str(), 0), 0);
    const CSolveRun run = RunSolveWith({strLoop, strShut + "/puzzle.txt"});
    unlink(strLoop.c_str());
    rmdir(strShut.c_str());
    rmdir(strFolder.c_str());
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0],
              strLoop + "\t0\t-\tcannot be opened: Too many levels of symbolic links");
    // The superuser enters any folder.
    if (geteuid() != 0) {
        EXPECT_EQ(run.lines[1], strShut + "/puzzle.txt\t0\t-\tcannot be opened: Permission denied");
    }
}

// A file whose name reads as a puzzle text is not read: the text is the puzzle.
TEST(SolveProgram, TakesATextThatReadsAsAPuzzleForOneWhateverFileHasItsName) {
    const CTempFile file(Line("worked-example"), Line("easy"));
    const std::string strFolder = testing::TempDir();
    char szWas[4096];
    ASSERT_NE(getcwd(szWas, sizeof szWas), nullptr);
    ASSERT_EQ(chdir(strFolder.c_str()), 0);
    const CSolveRun run = RunSolveWith({Line("easy"), "./" + Line("easy")});
    ASSERT_EQ(chdir(szWas), 0);
    const Lines expected = {"arg 1" + EASY_SOLVED, "./" + Line("easy") + "\t44\t" +
                                                       Line("worked-example-solution") + "\t" +
                                                       SOLVED};
    EXPECT_EQ(run.lines, expected);
}

// The tab-separated text keeps every result on one line of its fields, whatever the file's
// name holds.
TEST(SolveProgram, EscapesTabsLineEndsAndBackslashesInTextFields) {
    const CTempFile file(Line("easy"), "a\tb\nc\rd\\e");
    const CSolveRun run = RunSolveWith({file.Path()});
    const Lines expected = {testing::TempDir() + "a\\tb\\nc\\rd\\\\e" + EASY_SOLVED};
    EXPECT_EQ(run.lines, expected);
}

// ---- Results that cannot be written

// A stream that takes the first nGood bytes, refuses the next write for want of space, and takes
// every write after that: a disk that filled and freed again.
struct CFillingDisk {
    std::size_t nGood;
    bool bRefused;
};

ssize_t WriteToFillingDisk(void* pCookie, const char* /*pchData*/, size_t nSize) {
    auto* pDisk = static_cast<CFillingDisk*>(pCookie);
    if (pDisk->nGood < nSize && !pDisk->bRefused) {
        pDisk->bRefused = true;
        errno = ENOSPC;
        return -1;
    }
    pDisk->nGood -= std::min(pDisk->nGood, nSize);
    return static_cast<ssize_t>(nSize);
}

enum class Sink { DevFull, Closed, FillingDisk };

struct WriteCase {
    const char* pszName;
    Sink nSink;
    std::vector<std::string> args;
    const char* pszReason;
};

void PrintTo(const WriteCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class LostResults : public testing::TestWithParam<WriteCase> {};

TEST_P(LostResults, AreAFailureWithTheSystemsReason) {
    const WriteCase& c = GetParam();
    std::FILE* pOut = nullptr;
    CFillingDisk disk{200, false};
    switch (c.nSink) {
    case Sink::DevFull:
        pOut = std::fopen("/dev/full", "w");
        break;
    case Sink::Closed: {
        // Far above the files the run opens, which would take its number again.
        const int nFd = dup2(1, 1000);
        pOut = fdopen(nFd, "w");
        close(nFd);
        break;
    }
    case Sink::FillingDisk:
        pOut = fopencookie(&disk, "w",
                           cookie_io_functions_t{nullptr, WriteToFillingDisk, nullptr, nullptr});
        // Each result its own write, so that later ones go out after the refused one.
        std::setvbuf(pOut, nullptr, _IOLBF, 0);
        break;
    }
    ASSERT_NE(pOut, nullptr);
    std::vector<std::string> args;
    for (const std::string& strArg : c.args) {
        args.push_back(strArg[0] == '@' ? Line(strArg.c_str() + 1) : strArg);
    }
    const CSolveRun run = RunSolveInto(pOut, args);
    std::fclose(pOut);
    EXPECT_EQ(run.nExit, 1);
    EXPECT_EQ(run.strErr, "nonagrid-solve: the results could not be written: " +
                              std::string(c.pszReason) + "\n");
}

const std::vector<std::string> BATCH = {"@easy", "@easy", "@easy", "@easy", "@easy"};

INSTANTIATE_TEST_SUITE_P(
    Sinks, LostResults,
    testing::Values(
        WriteCase{"DevFull", Sink::DevFull, {"@easy"}, "No space left on device"},
        WriteCase{"HelpToDevFull", Sink::DevFull, {"--help"}, "No space left on device"},
        WriteCase{"Closed", Sink::Closed, {"@easy"}, "Bad file descriptor"},
        WriteCase{"HelpClosed", Sink::Closed, {"--help"}, "Bad file descriptor"},
        WriteCase{"FullInTheMiddleOfABatch", Sink::FillingDisk, BATCH, "No space left on device"}),
    testing::PrintToStringParamName());

// ---- The trace

TEST(SolveProgram, TraceOfTheWorkedExampleIsTheTabledOne) {
    const CSolveRun run = RunSolveWith({"--trace", Line("worked-example")});
    ASSERT_EQ(run.lines.size(), WORKED_TRACE_STEPS + 1u);
    for (int i = 0; i < WORKED_TRACE_STEPS; ++i) {
        const CTraceStep& s = WORKED_TRACE[i];
        const bool bCell = s.change != TraceChange::Nothing && s.change != TraceChange::Solved;
        const std::string strCell = bCell ? std::to_string(s.nRow) + "\t" +
                                                std::to_string(s.nColumn) + "\t" +
                                                std::to_string(s.nValue)
                                          : "-\t-\t-";
        EXPECT_EQ(run.lines[i], "arg 1\t" + std::to_string(i + 1) + "\t" +
                                    TraceChangeName(s.change) + "\t" + strCell + "\t" +
                                    std::to_string(s.nProgress) + "\t" + std::to_string(s.nDepth));
    }
    EXPECT_EQ(run.lines.back(), "arg 1\t44\t" + Line("worked-example-solution") + "\t" + SOLVED);
}

// With --grids each step's cells are those of the step before with its one change.
TEST(SolveProgram, CsvTraceGridsFollowTheSteps) {
    const CSolveRun run =
        RunSolveWith({"--trace", "--grids", "--format", "csv", Line("worked-example")});
    ASSERT_EQ(run.lines.size(), WORKED_TRACE_STEPS + 1u);
    EXPECT_EQ(run.lines[0], "source,step,change,row,column,value,progress,depth,grid");
    std::string strShown = Line("worked-example");
    for (int i = 0; i < WORKED_TRACE_STEPS; ++i) {
        const std::vector<std::string> fields = Fields(run.lines[i + 1], ',');
        ASSERT_EQ(fields.size(), 9u) << run.lines[i + 1];
        if (!fields[3].empty()) {
            const int k = std::stoi(fields[3]) * 9 + std::stoi(fields[4]);
            strShown[k] = fields[5] == "0" ? '.' : fields[5][0];
        }
        EXPECT_EQ(fields[8], strShown) << "step " << i + 1;
    }
    EXPECT_EQ(strShown, Line("worked-example-solution"));
}

TEST(SolveProgram, TraceOfACutShortRunStopsAtTheBound) {
    const CSolveRun run = RunSolveWith({"--trace", "--max-steps", "2", Line("worked-example")});
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(Fields(run.lines[1])[1], "2");
    EXPECT_EQ(Fields(run.lines[2]).back(), "Cut short after 2 steps");
}

// ---- The summary

struct SummaryCase {
    const char* pszPuzzle;
    const char* pszCounts; // steps, placements, dead ends, emptied, deepest
};

void PrintTo(const SummaryCase& c, std::ostream* pOut) {
    *pOut << c.pszPuzzle;
}

class Summary : public testing::TestWithParam<SummaryCase> {};

TEST_P(Summary, CountsTheRunsSteps) {
    const CSolveRun run = RunSolveWith({"--summary", Line(GetParam().pszPuzzle)});
    ASSERT_EQ(run.lines.size(), 1u);
    const std::vector<std::string> fields = Fields(run.lines[0]);
    ASSERT_EQ(fields.size(), 9u) << run.lines[0];
    EXPECT_EQ(fields[1] + " " + fields[2] + " " + fields[3] + " " + fields[4] + " " + fields[5],
              GetParam().pszCounts);
    EXPECT_GE(std::stod(fields[6]), 0.0);
}

// A thread's runner serves each of its puzzles in turn: a refused one counts nothing, whatever the
// run before it counted.
TEST(SolveProgram, SummaryCountsEachPuzzleAlone) {
    const CSolveRun run = RunSolveWith(
        {"--summary", "--jobs", "1", Line("hard-17"), Line("repeat-in-row"), Line("dead-cell")});
    ASSERT_EQ(run.lines.size(), 3u);
    const std::vector<std::string> refused = Fields(run.lines[1]);
    ASSERT_EQ(refused.size(), 9u) << run.lines[1];
    EXPECT_EQ(refused[1] + " " + refused[2] + " " + refused[3] + " " + refused[4] + " " +
                  refused[5] + " " + refused[6],
              "0 0 0 0 0 0.0");
    EXPECT_EQ(Fields(run.lines[2])[1], "1");
}

// hard-17: 9607 steps, of them 4771 fall-backs (dead ends and digits taken back).
INSTANTIATE_TEST_SUITE_P(Puzzles, Summary,
                         testing::Values(SummaryCase{"worked-example", "44 41 1 1 39"},
                                         SummaryCase{"hard-17", "9607 4835 723 4048 64"},
                                         SummaryCase{"dead-cell", "1 0 1 0 0"},
                                         SummaryCase{"repeat-in-row", "0 0 0 0 0"}));

// ---- CSV

TEST(SolveProgram, CsvQuotesAFieldWithACommaOrAQuote) {
    const CSolveRun run = RunSolveWith({"--format", "csv", "4\"8", Line("easy")});
    const Lines expected = {
        "source,steps,grid,outcome",
        "arg 1,0,,\"no such file, and not a puzzle text: Bad symbol '\"\"' at line 1, column 2: " +
            CELL_RULE + "\"",
        "arg 2,52," + Line("easy-solution") + "," + SOLVED};
    EXPECT_EQ(run.lines, expected);
}

// Each character that quotes a field does so alone.
TEST(SolveProgram, CsvQuotesAFieldWithACommaOrALineEndAlone) {
    const CTempFile comma(Line("easy"), "a,b");
    const CTempFile feed(Line("easy"), "c\nd");
    const CTempFile ret(Line("easy"), "e\rf");
    const CSolveRun run = RunSolveWith({"--format", "csv", comma.Path(), feed.Path(), ret.Path()});
    const std::string strSolved = ",52," + Line("easy-solution") + "," + SOLVED;
    const std::string strDir = testing::TempDir();
    // The quoted line feed ends a line of the output as read here.
    const Lines expected = {"source,steps,grid,outcome", "\"" + strDir + "a,b\"" + strSolved,
                            "\"" + strDir + "c", "d\"" + strSolved,
                            "\"" + strDir + "e\rf\"" + strSolved};
    EXPECT_EQ(run.lines, expected);
}

// Each CSV header names its own fields: every column is read by its name and held to what the
// run's text says there, so that two names swapped are caught.
TEST(SolveProgram, EachCsvHeaderNamesItsFields) {
    using Named = std::vector<std::pair<std::string, std::string>>;
    const CTraceStep& first = WORKED_TRACE[0];
    std::string strAfterFirst = Line("worked-example");
    strAfterFirst[first.nRow * 9 + first.nColumn] = static_cast<char>('0' + first.nValue);
    const Named result = {{"source", "arg 1"},
                          {"steps", "44"},
                          {"grid", Line("worked-example-solution")},
                          {"outcome", SOLVED}};
    // hard-17, whose counts all differ. The time varies: "TIME" stands for a number of
    // microseconds with one decimal.
    const Named summary = {{"source", "arg 1"},      {"steps", "9607"},
                           {"placements", "4835"},   {"dead_ends", "723"},
                           {"emptied", "4048"},      {"deepest", "64"},
                           {"microseconds", "TIME"}, {"grid", Line("hard-17-solution")},
                           {"outcome", SOLVED}};
    const Named step = {{"source", "arg 1"},
                        {"step", "1"},
                        {"change", TraceChangeName(first.change)},
                        {"row", std::to_string(first.nRow)},
                        {"column", std::to_string(first.nColumn)},
                        {"value", std::to_string(first.nValue)},
                        {"progress", std::to_string(first.nProgress)},
                        {"depth", std::to_string(first.nDepth)}};
    Named stepWithGrid = step;
    stepWithGrid.push_back({"grid", strAfterFirst});
    struct Layout {
        std::vector<std::string> options;
        const char* pszPuzzle;
        Named named;
    };
    const std::vector<Layout> layouts = {{{}, "worked-example", result},
                                         {{"--summary"}, "hard-17", summary},
                                         {{"--trace"}, "worked-example", step},
                                         {{"--trace", "--grids"}, "worked-example", stepWithGrid}};
    for (const Layout& layout : layouts) {
        std::vector<std::string> args = {"--format", "csv"};
        args.insert(args.end(), layout.options.begin(), layout.options.end());
        args.push_back(Line(layout.pszPuzzle));
        const CSolveRun run = RunSolveWith(args);
        ASSERT_GE(run.lines.size(), 2u);
        const std::vector<std::string> names = Fields(run.lines[0], ',');
        const std::vector<std::string> fields = Fields(run.lines[1], ',');
        ASSERT_EQ(names.size(), fields.size()) << run.lines[0];
        ASSERT_EQ(names.size(), layout.named.size()) << run.lines[0];
        for (const auto& named : layout.named) {
            const auto at = std::find(names.begin(), names.end(), named.first);
            ASSERT_NE(at, names.end()) << named.first << " in " << run.lines[0];
            const std::string& strField = fields[static_cast<std::size_t>(at - names.begin())];
            if (named.second == "TIME") {
                EXPECT_EQ(strField.find_first_not_of("0123456789"), strField.size() - 2)
                    << strField;
                EXPECT_EQ(strField[strField.size() - 2], '.') << strField;
            } else {
                EXPECT_EQ(strField, named.second) << named.first << " in " << run.lines[0];
            }
        }
    }
}

// ---- Threads and the two searches: the same bytes whichever runs

// 16 givens and no solution: its search runs for hours, and is cut short here.
const std::string EXPLODING =
    "..3...51248........2.......9.2......5.......1.......2..1.4........1...........2..";

// The first lines of the qqwing file, a batch of nLines.
std::string QqwingLines(int nLines) {
    std::ifstream file(support::DataFilePath("qqwing-puzzles.txt"));
    std::string strBatch;
    std::string strLine;
    for (int i = 0; i < nLines && std::getline(file, strLine);) {
        if (strLine[0] != '#') {
            strBatch += strLine + "\n";
            ++i;
        }
    }
    return strBatch;
}

// A slow puzzle first, so that the lines after it are done long before it is: they must still
// come out after it, and every one in its place.
TEST(SolveProgram, ThreadsPrintWhatOneThreadPrintsInTheInputsOrder) {
    const CTempFile batch(EXPLODING + "\n" + QqwingLines(300) + "bad line\n" +
                          Line("repeat-in-row") + "\n" + Line("hard-17") + "\n");
    const CSolveRun one = RunSolveWith({"--jobs", "1", "--max-steps", "300000", batch.Path()});
    ASSERT_EQ(one.lines.size(), 304u);
    EXPECT_EQ(Fields(one.lines[0]).back(), "Cut short after 300000 steps");
    for (const char* pszJobs : {"3", "8"}) {
        const CSolveRun many =
            RunSolveWith({"--jobs", pszJobs, "--max-steps", "300000", batch.Path()});
        EXPECT_EQ(many.lines, one.lines) << pszJobs << " threads";
        EXPECT_EQ(many.nExit, one.nExit);
    }
}

// Searches long enough to be split over the threads: two that find a solution after some
// six million steps (many solutions: the first in the search's order counts) and one that
// finds none after three million.
const char* const LONG_SEARCHES[] = {
    ".......1...............1..4.7..2..........7..8.......2......6..7..6.....3.2......",
    ".5..........3.......35..4....5.....8.1....9......5.2...3...........63.7......2...",
    "84........6......8.....9.6....84..1...63....77............84.......3.............",
};

TEST(SolveProgram, ALongSearchOnEveryThreadPrintsWhatOneThreadPrints) {
    std::vector<std::string> args = {"--summary"};
    args.insert(args.end(), std::begin(LONG_SEARCHES), std::end(LONG_SEARCHES));
    std::vector<std::string> one = {"--jobs", "1"};
    one.insert(one.end(), args.begin(), args.end());
    std::vector<std::string> many = {"--jobs", "6"};
    many.insert(many.end(), args.begin(), args.end());
    const CSolveRun want = RunSolveWith(one);
    const CSolveRun got = RunSolveWith(many);
    ASSERT_EQ(want.lines.size(), 3u);
    ASSERT_EQ(got.lines.size(), 3u);
    for (std::size_t i = 0; i < want.lines.size(); ++i) {
        // All but MICROSECONDS, the one field that differs from run to run.
        std::vector<std::string> wantFields = Fields(want.lines[i]);
        std::vector<std::string> gotFields = Fields(got.lines[i]);
        ASSERT_EQ(gotFields.size(), wantFields.size());
        wantFields[6] = gotFields[6] = "";
        EXPECT_EQ(gotFields, wantFields) << LONG_SEARCHES[i];
    }
    EXPECT_EQ(Fields(want.lines[2]).back(), "No solution was found");
    EXPECT_EQ(got.nExit, want.nExit);
}

// The threads of this process now, as the system lists them.
int ThreadsNow() {
    int nThreads = 0;
    if (DIR* pDir = opendir("/proc/self/task")) {
        while (const dirent* pEntry = readdir(pDir)) {
            nThreads += pEntry->d_name[0] != '.' ? 1 : 0;
        }
        closedir(pDir);
    }
    return nThreads;
}

// The most threads this process had at once while run ran, looked at every millisecond.
template <class TRun> int MostThreadsWhile(TRun run) {
    std::atomic<bool> bDone{false};
    std::atomic<int> nMost{0};
    std::thread watcher([&] {
        while (!bDone) {
            nMost = std::max(nMost.load(), ThreadsNow());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    run();
    bDone = true;
    watcher.join();
    return nMost;
}

// Long searches far enough apart that different threads take them, so that they are split at
// once: their tasks go to the batch's idle threads, and no more threads work than --jobs says.
TEST(SolveProgram, LongSearchesInABatchShareItsThreadsAndPrintWhatOneThreadPrints) {
    std::string strBatch;
    for (const char* pszLong : LONG_SEARCHES) {
        strBatch += std::string(pszLong) + "\n" + QqwingLines(40);
    }
    const CTempFile batch(strBatch);
    const CSolveRun one = RunSolveWith({"--jobs", "1", batch.Path()});
    ASSERT_EQ(one.lines.size(), 123u);
    const int nBefore = ThreadsNow();
    CSolveRun many{};
    const int nMost = MostThreadsWhile([&] { many = RunSolveWith({"--jobs", "3", batch.Path()}); });
    EXPECT_EQ(many.lines, one.lines);
    EXPECT_EQ(many.nExit, one.nExit);
    // The watcher, three threads that solve and the one that prints.
    EXPECT_LE(nMost, nBefore + 1 + 3 + 1);
}

TEST(SolveProgram, ReferenceSearchPrintsWhatTheFastOnePrints) {
    const std::vector<std::vector<std::string>> runs = {
        {"--trace", "--grids", Line("hard-17"), Line("worked-example"), Line("dead-cell")},
        {"--trace", "--max-steps", "20000", EXPLODING},
        {"--format", "csv", Line("empty"), Line("solved-with-repeat"), Line("one-empty")},
        {"-"}};
    for (const std::vector<std::string>& args : runs) {
        std::vector<std::string> reference = args;
        reference.insert(reference.begin(), {"--engine", "reference"});
        const CSolveRun fast = RunSolveWith(args, QqwingLines(100));
        EXPECT_EQ(RunSolveWith(reference, QqwingLines(100)).lines, fast.lines) << args[0];
    }
}

// ---- Steps past 32 bits

// A run's steps are kept where they are counted, and read where they are printed, in 64 bits.
static_assert(std::is_same<decltype(solve::CRunResult::nSteps), std::int64_t>::value,
              "a run's steps");
static_assert(std::is_same<decltype(solve::CSolveOptions::nMaxSteps), std::int64_t>::value,
              "the bound");
static_assert(std::is_same<decltype(solve::CRunCounts::nPlacements), std::int64_t>::value,
              "the counts");

std::string PrintedResult(const solve::CRunResult& result, bool bSummary) {
    solve::CSolveOptions options;
    options.bSummary = bSummary;
    std::FILE* pOut = std::tmpfile();
    solve::COutput out(pOut);
    solve::CReport report(options, out);
    report.Result("arg 1", result, false);
    report.Step("arg 1", 6000000001, CTraceStep{40, TraceChange::Nothing, 0, 0, 0, 39}, Grid{});
    std::string strReason;
    EXPECT_TRUE(out.Finish(strReason)) << strReason;
    std::rewind(pOut);
    char szLine[512] = {};
    std::string strText;
    while (std::fgets(szLine, sizeof szLine, pOut) != nullptr) {
        strText += szLine;
    }
    std::fclose(pOut);
    return strText;
}

TEST(SolveProgram, CountsPastThirtyTwoBitsArePrintedWhole) {
    solve::CRunResult result;
    result.nEnd = solve::RunEnd::CutShort;
    result.nSteps = 5000000000;
    result.counts.nPlacements = 2500000001;
    result.counts.nDeadEnds = 4294967296;
    result.counts.nEmptied = 2147483648;
    result.strOutcome = "Cut short after 5000000000 steps";
    EXPECT_EQ(PrintedResult(result, true),
              "arg 1\t5000000000\t2500000001\t4294967296\t2147483648\t0\t0.0\t-\t"
              "Cut short after 5000000000 steps\n"
              "arg 1\t6000000001\tnothing\t-\t-\t-\t40\t39\n");
}

} // namespace
