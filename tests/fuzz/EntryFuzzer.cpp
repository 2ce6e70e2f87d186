// Feeds arbitrary cell texts to ParseCellTexts and FindDuplicate and checks them against a plain
// statement of the rules written here: "%d" on the first two characters, the partial-write rule,
// the duplicate order and the exact messages.
//
// Input: up to 81 texts separated by '|' (missing ones are empty, a NUL ends a text early, texts
// may be of any length and hold any other byte). The first 81 bytes also make a raw grid of
// values 0 to 9 for a second FindDuplicate check.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "puzzle/CellEntry.h"

namespace {

const char SEPARATOR = '|';

// What the reference reading expects: success, or the error the reader must report.
struct Verdict {
    int bOk;
    EntryError error;
};

[[noreturn]] void Fail(const char* pszWhat, int k) {
    std::fprintf(stderr, "entry fuzzer: %s (cell %d)\n", pszWhat, k);
    std::abort();
}

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// "%d" on the text as the parser sees it: at most two characters, up to a NUL.
// 1 and the number, or 0 when there is no number.
int ReferenceNumber(const char* pszText, int& nValue) {
    const size_t nLength = strnlen(pszText, CELL_TEXT_CHARS);
    size_t i = 0;
    while (i < nLength && IsBlank(pszText[i])) {
        ++i;
    }
    int nSign = 1;
    if (i < nLength && (pszText[i] == '+' || pszText[i] == '-')) {
        nSign = pszText[i] == '-' ? -1 : 1;
        ++i;
    }
    if (i >= nLength || pszText[i] < '0' || pszText[i] > '9') {
        return 0;
    }
    int nNumber = 0;
    while (i < nLength && pszText[i] >= '0' && pszText[i] <= '9') {
        nNumber = nNumber * 10 + (pszText[i] - '0');
        ++i;
    }
    nValue = nSign * nNumber;
    return 1;
}

Verdict CellFault(EntryFault nKind, int k) {
    Verdict v{0, {nKind, k / 9, k % 9, -1, -1, {}}};
    if (nKind == EntryFault::BadCellData) {
        std::snprintf(v.error.szMessage, sizeof v.error.szMessage,
                      "ERROR - Bad Cell Data\nin Spot [%d] [%d]", v.error.nRow, v.error.nCol);
    } else {
        std::snprintf(v.error.szMessage, sizeof v.error.szMessage,
                      "ERROR - Cells must have values between 1 and 9\n in Cell [%d] [%d]",
                      v.error.nRow, v.error.nCol);
    }
    return v;
}

Verdict ReferenceParse(const std::string* aTexts, Grid& grid) {
    for (int k = 0; k < 81; ++k) {
        const char* pszText = aTexts[k].c_str();
        if (pszText[0] == '\0') {
            grid[k] = 0;
            continue;
        }
        int nValue = 0;
        if (!ReferenceNumber(pszText, nValue)) {
            return CellFault(EntryFault::BadCellData, k);
        }
        if (nValue < 1 || nValue > 9) {
            return CellFault(EntryFault::OutOfRange, k);
        }
        grid[k] = nValue;
    }
    return Verdict{1, {EntryFault::BadCellData, 0, 0, 0, 0, {}}};
}

Verdict Pair(EntryFault nKind, const char* pszUnit, int r, int c, int r2, int c2) {
    Verdict v{0, {nKind, r, c, r2, c2, {}}};
    std::snprintf(v.error.szMessage, sizeof v.error.szMessage,
                  "Cell [%d][%d] and Cell [%d][%d]\nare duplicated in same %s", r + 1, c + 1,
                  r2 + 1, c2 + 1, pszUnit);
    return v;
}

Verdict ReferenceDuplicate(const Grid& grid) {
    auto at = [&grid](int r, int c) { return grid[r * 9 + c]; };
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int v = at(r, c);
            if (v == 0) {
                continue;
            }
            for (int k = 0; k < 9; ++k) {
                if (k != c && at(r, k) == v) {
                    return Pair(EntryFault::DuplicateInRow, "row", r, c, r, k);
                }
            }
            for (int k = 0; k < 9; ++k) {
                if (k != r && at(k, c) == v) {
                    return Pair(EntryFault::DuplicateInColumn, "column", r, c, k, c);
                }
            }
            const int r0 = r / 3 * 3;
            const int c0 = c / 3 * 3;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    if (r0 + i != r && c0 + j != c && at(r0 + i, c0 + j) == v) {
                        return Pair(EntryFault::DuplicateInMacroCell, "Macro Cell", r, c, r0 + i,
                                    c0 + j);
                    }
                }
            }
        }
    }
    return Verdict{1, {EntryFault::BadCellData, 0, 0, 0, 0, {}}};
}

void ExpectSame(const Verdict& expected, int bOk, const EntryError& error, const char* pszWhat) {
    if (bOk != expected.bOk) {
        std::fprintf(stderr, "%s: expected %d, got %d (%s)\n", pszWhat, expected.bOk, bOk,
                     bOk ? "" : error.szMessage);
        std::abort();
    }
    if (bOk) {
        return;
    }
    if (error.nKind != expected.error.nKind || error.nRow != expected.error.nRow ||
        error.nCol != expected.error.nCol || error.nOtherRow != expected.error.nOtherRow ||
        error.nOtherCol != expected.error.nOtherCol ||
        std::strncmp(error.szMessage, expected.error.szMessage, sizeof error.szMessage) != 0) {
        std::fprintf(stderr,
                     "%s: expected kind %d at (%d,%d)/(%d,%d) \"%s\", got kind %d at "
                     "(%d,%d)/(%d,%d) \"%.128s\"\n",
                     pszWhat, static_cast<int>(expected.error.nKind), expected.error.nRow,
                     expected.error.nCol, expected.error.nOtherRow, expected.error.nOtherCol,
                     expected.error.szMessage, static_cast<int>(error.nKind), error.nRow,
                     error.nCol, error.nOtherRow, error.nOtherCol, error.szMessage);
        std::abort();
    }
}

void SplitTexts(const std::uint8_t* pData, size_t nSize, std::string* aTexts) {
    int k = 0;
    for (size_t i = 0; i < nSize && k < 81; ++i) {
        if (pData[i] == SEPARATOR) {
            ++k;
        } else {
            aTexts[k].push_back(static_cast<char>(pData[i]));
        }
    }
}

// A grid to start from whose values the parser must keep where it stops.
Grid StartGrid() {
    Grid grid{};
    for (int k = 0; k < 81; ++k) {
        grid[k] = (k * 7 + 3) % 10;
    }
    return grid;
}

void CheckParse(const std::uint8_t* pData, size_t nSize) {
    std::string aTexts[81];
    SplitTexts(pData, nSize, aTexts);
    const char* apszTexts[81];
    for (int k = 0; k < 81; ++k) {
        apszTexts[k] = aTexts[k].c_str();
    }

    Grid grid = StartGrid();
    Grid expected = StartGrid();
    EntryError error{};
    const int bOk = ParseCellTexts(apszTexts, grid, error);
    const Verdict verdict = ReferenceParse(aTexts, expected);
    ExpectSame(verdict, bOk, error, "ParseCellTexts");
    for (int k = 0; k < 81; ++k) {
        if (grid[k] < 0 || grid[k] > 9) {
            Fail("ParseCellTexts wrote a value outside 0 to 9", k);
        }
        if (grid[k] != expected[k]) {
            Fail("ParseCellTexts broke the partial-write rule", k);
        }
    }
    if (bOk) {
        EntryError duplicate{};
        ExpectSame(ReferenceDuplicate(grid), FindDuplicate(grid, duplicate), duplicate,
                   "FindDuplicate on the parsed grid");
    }
}

void CheckRawGrid(const std::uint8_t* pData, size_t nSize) {
    Grid grid{};
    for (size_t k = 0; k < nSize && k < 81; ++k) {
        grid[k] = pData[k] % 10;
    }
    const Grid before = grid;
    EntryError error{};
    ExpectSame(ReferenceDuplicate(grid), FindDuplicate(grid, error), error,
               "FindDuplicate on the raw grid");
    if (grid != before) {
        Fail("FindDuplicate changed the grid", 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    CheckParse(pData, nSize);
    CheckRawGrid(pData, nSize);
    return 0;
}
