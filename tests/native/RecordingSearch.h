#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/SteppingSearch.h"
#include "remote/CellTexts.h"

// A window for the search that keeps the 81 cell texts in memory and logs every call the search
// makes of it, so that a test sees what a user would see. Like the dialog, it reads the cells
// through ParseCellTexts/FindDuplicate, and a refresh writes the current grid back into them.
class CRecordingSearch : public CSteppingSearch {
public:
    // Writes the grid into the cells as the display does: a digit, or an empty text.
    void ShowGrid(const Grid& grid);
    void SetCellText(int k, const char* pszText) { m_texts[k] = pszText; }
    // Takes the cells into the current grid alone, as the hidden-solution switch does.
    int ReReadCells() { return ReadCells(); }

    // The calls made since the last take, in order: "read controls", "read cells",
    // "check duplicates", "refresh", "progress N", "stop timer", "outcome TEXT", "message TEXT".
    std::vector<std::string> TakeEvents();
    std::vector<std::string> Step();
    std::vector<std::string> Start(int& nResult);

    std::int32_t Depth() const { return m_nDepth; }
    const Grid& CurrentGrid() const { return m_grid; }
    const Grid& Givens() const { return m_givens; }
    // Every grid a refresh showed, StartSolve's included.
    const std::vector<Grid>& Refreshes() const { return m_refreshes; }

protected:
    void ReadControls() override;
    int ReadCells() override;
    int CheckDuplicates() override;
    void RefreshCells() override;
    void SetProgressPos(int nPos) override;
    void StopTimer() override;
    void ShowOutcome(const char* pszText) override;

private:
    remote::CellTexts m_texts;
    std::vector<std::string> m_events;
    std::vector<Grid> m_refreshes;
};
