#include "tests/support/SearchPair.h"

#include <cstring>

namespace support {

namespace {

std::string Describe(const CTraceStep& step, const Grid& shown, const char* pszOutcome) {
    std::string strText =
        std::string(TraceChangeName(step.change)) + " (" + std::to_string(step.nRow) + "," +
        std::to_string(step.nColumn) + ")=" + std::to_string(step.nValue) + " progress " +
        std::to_string(step.nProgress) + " depth " + std::to_string(step.nDepth) + " cells ";
    for (const std::int32_t nValue : shown) {
        strText += static_cast<char>(nValue == 0 ? '.' : '0' + nValue);
    }
    return strText + " outcome " + (pszOutcome == nullptr ? "none" : pszOutcome);
}

bool SameOutcome(const char* pszA, const char* pszB) {
    return pszA == pszB || (pszA != nullptr && pszB != nullptr && std::strcmp(pszA, pszB) == 0);
}

bool SameStep(const CTraceStep& a, const CTraceStep& b) {
    return a.change == b.change && a.nRow == b.nRow && a.nColumn == b.nColumn &&
           a.nValue == b.nValue && a.nProgress == b.nProgress && a.nDepth == b.nDepth;
}

} // namespace

CSearchPair::CSearchPair() : m_pReference(std::make_unique<CHeadlessSearch>(Grid{})) {}

std::int64_t CSearchPair::Compare(const Grid& puzzle, std::int64_t nMaxSteps,
                                  std::string& strFault) {
    strFault.clear();
    m_pReference->SetPuzzle(puzzle);
    m_pReference->Start();
    m_fast.Start(puzzle);
    std::int64_t nSteps = 0;
    while (m_pReference->GetOutcome() == nullptr && nSteps < nMaxSteps) {
        ++nSteps;
        const CTraceStep want = m_pReference->TraceStep();
        const CTraceStep got = m_fast.Step();
        if (!SameStep(want, got) || m_pReference->GetShown() != m_fast.GetShown() ||
            !SameOutcome(GetOutcome(), m_fast.GetOutcome())) {
            strFault = "step " + std::to_string(nSteps) + ": the window's search " +
                       Describe(want, m_pReference->GetShown(), GetOutcome()) + ", the fast one " +
                       Describe(got, m_fast.GetShown(), m_fast.GetOutcome());
            return nSteps;
        }
    }
    if (!SameOutcome(m_pReference->GetOutcome(), m_fast.GetOutcome())) {
        strFault = "the fast search's run has not ended with the window's";
    }
    return nSteps;
}

} // namespace support
