#include "tests/native/RecordingSearch.h"

#include "puzzle/CellEntry.h"

void CRecordingSearch::ShowGrid(const Grid& grid) {
    m_texts = remote::TextsOf(grid);
}

std::vector<std::string> CRecordingSearch::TakeEvents() {
    std::vector<std::string> events;
    events.swap(m_events);
    return events;
}

std::vector<std::string> CRecordingSearch::Step() {
    TakeEvents();
    OnStep();
    return TakeEvents();
}

std::vector<std::string> CRecordingSearch::Start(int& nResult) {
    TakeEvents();
    nResult = StartSolve();
    return TakeEvents();
}

void CRecordingSearch::ReadControls() {
    m_events.push_back("read controls");
}

int CRecordingSearch::ReadCells() {
    m_events.push_back("read cells");
    const char* apszTexts[GRID_CELLS];
    for (int k = 0; k < GRID_CELLS; ++k) {
        apszTexts[k] = m_texts[k].c_str();
    }
    EntryError error{};
    if (!ParseCellTexts(apszTexts, m_grid, error)) {
        m_events.push_back(std::string("message ") + error.szMessage);
        return 0;
    }
    return 1;
}

int CRecordingSearch::CheckDuplicates() {
    m_events.push_back("check duplicates");
    EntryError error{};
    if (!FindDuplicate(m_grid, error)) {
        m_events.push_back(std::string("message ") + error.szMessage);
        return 0;
    }
    return 1;
}

void CRecordingSearch::RefreshCells() {
    m_events.push_back("refresh");
    m_refreshes.push_back(m_grid);
    ShowGrid(m_grid);
}

void CRecordingSearch::SetProgressPos(int nPos) {
    m_events.push_back("progress " + std::to_string(nPos));
}

void CRecordingSearch::StopTimer() {
    m_events.push_back("stop timer");
}

void CRecordingSearch::ShowOutcome(const char* pszText) {
    m_events.push_back(std::string("outcome ") + pszText);
}
