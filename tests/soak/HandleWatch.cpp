#include "tests/soak/HandleWatch.h"

#include <algorithm>

namespace soak {

namespace {

CHandleCounts Higher(const CHandleCounts& a, const CHandleCounts& b) {
    return {std::max(a.nGdi, b.nGdi), std::max(a.nWindows, b.nWindows)};
}

} // namespace

CHandleWatch::CHandleWatch(DWORD dwWarmupMs, int nSlack)
    : m_dwWarmupMs(dwWarmupMs),
      m_nSlack(nSlack),
      m_level{0, 0},
      m_start{0, 0},
      m_peak{0, 0},
      m_end{0, 0},
      m_nReadings(0),
      m_nCompared(0) {}

bool CHandleWatch::Add(const winebench::CResourceReading& reading, DWORD dwAgeMs,
                       std::string& strWhy) {
    if (reading.nGdiHandles < 0) {
        // A level of -1 would pass every later count.
        strWhy = "the GDI handle table unreadable after " + std::to_string(dwAgeMs / 1000) + " s";
        return false;
    }
    const CHandleCounts counts = {reading.nGdiHandles, reading.nWindows};
    m_start = m_nReadings == 0 ? counts : m_start;
    m_peak = Higher(m_peak, counts);
    m_end = counts;
    ++m_nReadings;
    if (dwAgeMs < m_dwWarmupMs) {
        m_level = Higher(m_level, counts);
        return true;
    }
    ++m_nCompared;
    if (counts.nGdi <= m_level.nGdi + m_nSlack && counts.nWindows <= m_level.nWindows + m_nSlack) {
        return true;
    }
    strWhy = "GDI handles " + std::to_string(counts.nGdi) + " and windows " +
             std::to_string(counts.nWindows) + " after " + std::to_string(dwAgeMs / 1000) +
             " s, above the first " + std::to_string(m_dwWarmupMs / 1000) + " s' highest (" +
             std::to_string(m_level.nGdi) + " and " + std::to_string(m_level.nWindows) +
             ") by more than " + std::to_string(m_nSlack);
    return false;
}

} // namespace soak
