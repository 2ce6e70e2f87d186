#include "HandleWatch.h"

#include <algorithm>

namespace soak {

namespace {

CHandleCounts Higher(const CHandleCounts& a, const CHandleCounts& b) {
    return {std::max(a.nGdi, b.nGdi), std::max(a.nUser, b.nUser)};
}

} // namespace

CHandleWatch::CHandleWatch(DWORD dwWarmupMs, int nSlack)
    : m_dwWarmupMs(dwWarmupMs),
      m_nSlack(nSlack),
      m_level{0, 0},
      m_start{0, 0},
      m_peak{0, 0},
      m_end{0, 0},
      m_nReadings(0) {}

void CHandleWatch::Restart() {
    m_level = {0, 0};
}

bool CHandleWatch::Add(const winebench::CResourceReading& reading, DWORD dwAgeMs,
                       std::string& strWhy) {
    const CHandleCounts counts = {reading.nGdiHandles, reading.nWindows};
    m_start = m_nReadings == 0 ? counts : m_start;
    m_peak = Higher(m_peak, counts);
    m_end = counts;
    ++m_nReadings;
    if (dwAgeMs < m_dwWarmupMs) {
        m_level = Higher(m_level, counts);
        return true;
    }
    if (counts.nGdi <= m_level.nGdi + m_nSlack && counts.nUser <= m_level.nUser + m_nSlack) {
        return true;
    }
    strWhy = "GDI handles " + std::to_string(counts.nGdi) + " and windows " +
             std::to_string(counts.nUser) + " after " + std::to_string(dwAgeMs / 1000) +
             " s of this run, above its first " + std::to_string(m_dwWarmupMs / 1000) +
             " s' highest (" + std::to_string(m_level.nGdi) + " and " +
             std::to_string(m_level.nUser) + ") by more than " + std::to_string(m_nSlack);
    return false;
}

} // namespace soak
