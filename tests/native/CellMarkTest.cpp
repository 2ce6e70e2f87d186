#include <gtest/gtest.h>

#include "engine/CellMark.h"

namespace {

struct MarkCase {
    std::int32_t nMark; // before the refresh
    int nShown;
    std::int32_t nNew;
    std::int32_t nExpected;
};

// clang-format off
const MarkCase MARK_CASES[] = {
    // The same value, a digit or an empty cell, whatever the cell was marked before.
    {MARK_NONE,          0, 0, MARK_UNCHANGED},
    {MARK_APPEARED,      7, 7, MARK_UNCHANGED},
    {MARK_DISAPPEARED,   7, 7, MARK_UNCHANGED},
    // A digit into an empty cell.
    {MARK_NONE,          0, 4, MARK_APPEARED},
    {MARK_DISAPPEARED,   0, 4, MARK_APPEARED},
    // A digit taken out.
    {MARK_NONE,          4, 0, MARK_DISAPPEARED},
    {MARK_APPEARED,      4, 0, MARK_DISAPPEARED},
    // One digit replaced by another keeps the mark.
    {MARK_NONE,          4, 7, MARK_NONE},
    {MARK_UNCHANGED,     4, 7, MARK_UNCHANGED},
    {MARK_APPEARED,      4, 7, MARK_APPEARED},
    {MARK_DISAPPEARED,   4, 7, MARK_DISAPPEARED},
    // A pasted text may read as any number; every number but 0 counts as shown.
    {MARK_UNCHANGED,    12, 0, MARK_DISAPPEARED},
    {MARK_DISAPPEARED,  12, 3, MARK_DISAPPEARED},
    {MARK_UNCHANGED,    -5, 5, MARK_UNCHANGED},
    {MARK_UNCHANGED,    -1, 0, MARK_DISAPPEARED},
};
// clang-format on

TEST(CellMark, NextMarkFollowsWhatTheCellShowedAndIsToShow) {
    for (const MarkCase& c : MARK_CASES) {
        EXPECT_EQ(NextMark(c.nMark, c.nShown, c.nNew), c.nExpected)
            << "mark " << c.nMark << ", shown " << c.nShown << ", new " << c.nNew;
    }
}

struct HiddenCase {
    std::int32_t nGiven;
    std::int32_t nHidden;
    int bExpected;
};

// clang-format off
const HiddenCase HIDDEN_CASES[] = {
    {0,  0, 0},
    {0,  1, 1},
    {0, -1, 1}, // the mask is read for zero or not
    {5,  1, 0}, // a given is never hidden
    {9, -1, 0},
    {5,  0, 0},
};
// clang-format on

TEST(CellMark, OnlyANonGivenWithItsMaskSetIsHidden) {
    for (const HiddenCase& c : HIDDEN_CASES) {
        EXPECT_EQ(IsCellHidden(c.nGiven, c.nHidden), c.bExpected)
            << "given " << c.nGiven << ", mask " << c.nHidden;
    }
}

} // namespace
