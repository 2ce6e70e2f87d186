// Whether the program's GDI handles and windows stay flat once it has run for a while: the
// highest counts of the soak's first seconds set the level, and a later count that rises above it
// by more than a little is a leak. Every run of the program starts at the same counts, so the
// level holds for the runs after a restart too.
#pragma once

#include "testkit/wine-driver/ProcessResources.h"

#include <windows.h>

#include <string>

namespace soak {

// The counts the soak follows: entries of the GDI handle table and windows, both as the resource
// benchmark reads them. Windows, not USER objects: Wine answers GetGuiResources with 0, and
// keeps a process's menus and icons where no other process can count them (an icon's bitmaps
// show among the GDI handles).
struct CHandleCounts {
    int nGdi;
    int nWindows;
};

class CHandleWatch {
public:
    // dwWarmupMs: how long the soak sets the level; nSlack: how far above it a count may go.
    CHandleWatch(DWORD dwWarmupMs, int nSlack);

    // A reading taken dwAgeMs after the soak's start, with only the main window open. False when
    // the GDI handles could not be counted or the reading is above the level; strWhy then says
    // why.
    bool Add(const winebench::CResourceReading& reading, DWORD dwAgeMs, std::string& strWhy);

    // Over all runs: the first reading, the highest and the last.
    CHandleCounts Start() const { return m_start; }
    CHandleCounts Peak() const { return m_peak; }
    CHandleCounts End() const { return m_end; }
    int Readings() const { return m_nReadings; }
    // The readings held against the level (the others set it).
    int Compared() const { return m_nCompared; }

private:
    DWORD m_dwWarmupMs;
    int m_nSlack;
    CHandleCounts m_level;
    CHandleCounts m_start;
    CHandleCounts m_peak;
    CHandleCounts m_end;
    int m_nReadings;
    int m_nCompared;
};

} // namespace soak
