// Seeded random input to a running Nonagrid.exe, as a user with a mouse and a keyboard gives it:
// clicks at random points of whatever window is on top, keys to whatever has the focus, cell
// texts, pastes, puzzles, the commands, the hidden "Step it" button.
#pragma once

#include "remote/NonagridSession.h"
#include "tests/soak/Boxes.h"

#include <windows.h>

#include <cstdint>
#include <random>
#include <string>

namespace soak {

// What one action did, and what it may lead to, for the checks after its batch.
struct CActionResult {
    std::string strWhat; // e.g. "click (312, 140) on Button \"Solve it!\" (1087)"
    // The most boxes of each kind it can open now; and whether it can start a solve, which opens
    // its outcome box later.
    CBoxCounts boxes = {};
    bool bStartsSolve = false;
    // The messages a flood posted.
    int nFlooded = 0;
    // The program must end (Escape in the main window with no box open) or may end (Enter
    // there, which clicks a focused push button instead).
    bool bMustEnd = false;
    bool bMayEnd = false;
};

class CRandomInput {
public:
    // nExitRarity: of the Enter and Escape keys drawn for the main window, one in nExitRarity is
    // pressed (the others become Tab), so that the program lives for minutes between its ends.
    CRandomInput(std::uint32_t nSeed, std::uint32_t nExitRarity);

    // Draws one action and gives it to the program. Every action takes the same number of
    // values from the generator, whatever the program shows, so a seed draws the same sequence
    // on every run; what a draw becomes depends on the windows open at the time.
    CActionResult Next(const remote::CNonagridSession& session);
    // A new run of the program: its cells are empty.
    void Restart();
    // The kind of the action drawn last ("click", "key", ...), for a failure in its midst.
    const std::string& Drawn() const { return m_strDrawn; }

private:
    std::mt19937 m_random;
    std::uint32_t m_nExitRarity;
    std::string m_strDrawn;
    // The cell given a long text last, or -1.
    int m_nLongCell;
};

} // namespace soak
