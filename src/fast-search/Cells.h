// Sets of cells and the empty cells' counts of open values, in the form each machine works
// fastest: where it works on two words at once (SSE2), a set is a vector of two words and the
// counts are a board for each count, which a placement changes each on its own; where it works
// a word at a time (32-bit Windows), a set is two words and the counts are four bit slices, a
// third of the work of nine boards, their borrow rippling from bit to bit. The fast search's
// tests run both forms: natively and as a Windows program under Wine.
#pragma once

#include "engine/Grid.h"

#include <cstdint>

// The hot loop's helpers, each a few board operations: a call would cost as much as their work.
#define FAST_SEARCH_INLINE inline __attribute__((always_inline))

// A set of cells, bit k for cell k: cells 0 to 63 in word 0, 64 to 80 in word 1. Two words
// rather than one wider integer, which 32-bit Windows does not have.
#if defined(__SSE2__)
typedef std::uint64_t CCells __attribute__((vector_size(16)));
#else
struct CCells {
    std::uint64_t aWords[2];

    std::uint64_t& operator[](int i) { return aWords[i]; }
    std::uint64_t operator[](int i) const { return aWords[i]; }
};

FAST_SEARCH_INLINE CCells operator&(const CCells& a, const CCells& b) {
    return {{a[0] & b[0], a[1] & b[1]}};
}
FAST_SEARCH_INLINE CCells operator|(const CCells& a, const CCells& b) {
    return {{a[0] | b[0], a[1] | b[1]}};
}
FAST_SEARCH_INLINE CCells operator^(const CCells& a, const CCells& b) {
    return {{a[0] ^ b[0], a[1] ^ b[1]}};
}
FAST_SEARCH_INLINE CCells operator~(const CCells& a) {
    return {{~a[0], ~a[1]}};
}
FAST_SEARCH_INLINE CCells& operator&=(CCells& a, const CCells& b) {
    return a = a & b;
}
FAST_SEARCH_INLINE CCells& operator|=(CCells& a, const CCells& b) {
    return a = a | b;
}
FAST_SEARCH_INLINE CCells& operator^=(CCells& a, const CCells& b) {
    return a = a ^ b;
}
#endif

FAST_SEARCH_INLINE bool Any(const CCells& a) {
    return (a[0] | a[1]) != 0;
}

// The first cell of a set that holds one. Selects, not a branch: which word holds it is no
// more predictable than the search.
FAST_SEARCH_INLINE int Lowest(const CCells& a) {
    const bool bLo = a[0] != 0;
    return __builtin_ctzll(bLo ? a[0] : a[1]) + (bLo ? 0 : 64);
}

#if defined(__SSE2__)

// above[i]: the empty cells with more than i open values.
struct CCounts {
    CCells above[GRID_SIDE];
};

// The counts of the cells go down by one: a cell of count i + 1 is no longer above i.
FAST_SEARCH_INLINE void Lower(CCounts& counts, const CCells& cells) {
    for (int i = 0; i < GRID_SIDE - 1; ++i) {
        counts.above[i] &= ~(cells & ~counts.above[i + 1]);
    }
    counts.above[GRID_SIDE - 1] &= ~cells;
}

// The counts of the cells go up by one: a cell of count i is now above i.
FAST_SEARCH_INLINE void Raise(CCounts& counts, const CCells& cells) {
    for (int i = GRID_SIDE - 1; i > 0; --i) {
        counts.above[i] |= cells & counts.above[i - 1];
    }
    counts.above[0] |= cells;
}

// The cells of empty whose count is the lowest, and that count in nLowest: the first count
// that some of them are not above. With no empty cell, no cell.
FAST_SEARCH_INLINE CCells LowestCount(const CCounts& counts, const CCells& empty,
                                      std::uint32_t& nLowest) {
    for (nLowest = 0; nLowest < GRID_SIDE; ++nLowest) {
        const CCells notAbove = empty & ~counts.above[nLowest];
        if (Any(notAbove)) {
            return notAbove;
        }
    }
    // Every empty cell is above eight: each has nine.
    return empty;
}

#else

// bit[i]: the empty cells whose count of open values has bit i.
struct CCounts {
    CCells bit[4];
};

// The counts of the cells go down by one, a borrow rippling up the bit slices.
FAST_SEARCH_INLINE void Lower(CCounts& counts, const CCells& cells) {
    CCells borrow = cells;
    for (CCells& slice : counts.bit) {
        const CCells was = slice;
        slice ^= borrow;
        borrow &= ~was;
    }
}

FAST_SEARCH_INLINE void Raise(CCounts& counts, const CCells& cells) {
    CCells carry = cells;
    for (CCells& slice : counts.bit) {
        const CCells next = slice & carry;
        slice ^= carry;
        carry = next;
    }
}

// The cells of empty whose count is the lowest, and that count in nLowest: from the highest
// bit down, the cells that lack the bit whenever some do. With no empty cell, no cell.
FAST_SEARCH_INLINE CCells LowestCount(const CCounts& counts, const CCells& empty,
                                      std::uint32_t& nLowest) {
    CCells lowest = empty;
    nLowest = 0;
    for (int i = 3; i >= 0; --i) {
        const CCells without = lowest & ~counts.bit[i];
        const bool bSome = Any(without);
        lowest = bSome ? without : lowest;
        nLowest |= bSome ? 0u : 1u << i;
    }
    return lowest;
}

#endif
