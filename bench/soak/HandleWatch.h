// Whether a process's GDI and USER handle counts stay flat once it has run for a while: each
// program run sets its level by the highest counts of its first minutes, and a later count that
// rises above that level by more than a little is a leak.
#pragma once

#include "ProcessResources.h"

#include <windows.h>

#include <string>

namespace soak {

// The counts the soak follows: entries of the GDI handle table and windows (the USER objects
// that a dialog program makes), both as the resource benchmark reads them.
struct CHandleCounts {
    int nGdi;
    int nUser;
};

class CHandleWatch {
public:
    // dwWarmupMs: how long each run sets its level; nSlack: how far above it a count may go.
    CHandleWatch(DWORD dwWarmupMs, int nSlack);
    virtual ~CHandleWatch() = default;

    // A new run of the program: its level is set afresh.
    void Restart();
    // A reading taken dwAgeMs after the run's start, with only the main window open. False when
    // the reading is above the run's level; strWhy then says by how much.
    bool Add(const winebench::CResourceReading& reading, DWORD dwAgeMs, std::string& strWhy);

    // Over all runs: the first reading, the highest and the last.
    CHandleCounts Start() const { return m_start; }
    CHandleCounts Peak() const { return m_peak; }
    CHandleCounts End() const { return m_end; }
    int Readings() const { return m_nReadings; }

private:
    DWORD m_dwWarmupMs;
    int m_nSlack;
    CHandleCounts m_level;
    CHandleCounts m_start;
    CHandleCounts m_peak;
    CHandleCounts m_end;
    int m_nReadings;
};

} // namespace soak
