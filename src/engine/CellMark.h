#pragma once

#include <cstdint>

// Cell marks: what the last display refresh saw happen to a cell.
const std::int32_t MARK_NONE = 0; // no refresh yet
const std::int32_t MARK_UNCHANGED = 1;
const std::int32_t MARK_APPEARED = 2;
const std::int32_t MARK_DISAPPEARED = 5;

// The mark of a cell that showed nShown (what "%d" reads from its text, 0 when nothing) and is
// to show nNew. A digit replaced by another digit keeps the mark nMark it had.
std::int32_t NextMark(std::int32_t nMark, int nShown, std::int32_t nNew);

// 1 when the hidden-solution mode keeps the cell's digit from view: the cell is not a given and
// its hidden-mask entry is set (any non-zero value).
int IsCellHidden(std::int32_t nGiven, std::int32_t nHidden);
