#include "tests/support/SearchPair.h"

#include <algorithm>
#include <cstring>

namespace support {

namespace {

std::string DescribeStep(const CTraceStep& step) {
    return std::string(TraceChangeName(step.change)) + " (" + std::to_string(step.nRow) + "," +
           std::to_string(step.nColumn) + ")=" + std::to_string(step.nValue) + " progress " +
           std::to_string(step.nProgress) + " depth " + std::to_string(step.nDepth);
}

template <class TSearch> std::string DescribeState(const TSearch& search) {
    std::string strText = "cells ";
    for (const std::int32_t nValue : search.GetShown()) {
        strText += static_cast<char>(nValue == 0 ? '.' : '0' + nValue);
    }
    const CStepCounts& counts = search.GetCounts();
    const char* pszOutcome = search.GetOutcome();
    return strText + " depth " + std::to_string(search.GetDepth()) + " counts " +
           std::to_string(counts.nPlacements) + "/" + std::to_string(counts.nDeadEnds) + "/" +
           std::to_string(counts.nEmptied) + "/" + std::to_string(counts.nDeepest) + " outcome " +
           (pszOutcome == nullptr ? "none" : pszOutcome);
}

bool SameOutcome(const char* pszA, const char* pszB) {
    return pszA == pszB || (pszA != nullptr && pszB != nullptr && std::strcmp(pszA, pszB) == 0);
}

bool SameStep(const CTraceStep& a, const CTraceStep& b) {
    return a.change == b.change && a.nRow == b.nRow && a.nColumn == b.nColumn &&
           a.nValue == b.nValue && a.nProgress == b.nProgress && a.nDepth == b.nDepth;
}

} // namespace

CSearchPair::CSearchPair() : m_pReference(std::make_unique<CHeadlessSearch>()) {}

void CSearchPair::Start(const Grid& puzzle, std::string& strFault) {
    strFault.clear();
    m_pReference->Start(puzzle);
    m_fast.Start(puzzle);
    SameState(0, strFault);
}

bool CSearchPair::SameState(std::int64_t nStep, std::string& strFault) const {
    const CStepCounts& want = m_pReference->GetCounts();
    const CStepCounts& got = m_fast.GetCounts();
    if (m_pReference->GetShown() != m_fast.GetShown() ||
        m_pReference->GetDepth() != m_fast.GetDepth() ||
        !SameOutcome(GetOutcome(), m_fast.GetOutcome()) || want.nPlacements != got.nPlacements ||
        want.nDeadEnds != got.nDeadEnds || want.nEmptied != got.nEmptied ||
        want.nDeepest != got.nDeepest) {
        strFault = "after step " + std::to_string(nStep) + ": the window's search " +
                   DescribeState(*m_pReference) + ", the fast one " + DescribeState(m_fast);
    }
    return strFault.empty();
}

bool CSearchPair::SameTracedStep(std::int64_t nStep, std::string& strFault) {
    const CTraceStep want = m_pReference->TraceStep();
    const CTraceStep got = m_fast.TraceStep();
    if (!SameStep(want, got)) {
        strFault = "step " + std::to_string(nStep) + ": the window's search " + DescribeStep(want) +
                   ", the fast one " + DescribeStep(got);
        return false;
    }
    return SameState(nStep, strFault);
}

std::int64_t CSearchPair::Compare(const Grid& puzzle, std::int64_t nMaxSteps,
                                  std::string& strFault) {
    Start(puzzle, strFault);
    std::int64_t nSteps = 0;
    while (strFault.empty() && GetOutcome() == nullptr && nSteps < nMaxSteps) {
        SameTracedStep(++nSteps, strFault);
    }
    return nSteps;
}

std::int64_t CSearchPair::CompareRuns(const Grid& puzzle, const std::vector<std::int64_t>& cuts,
                                      std::int64_t nMaxSteps, std::string& strFault) {
    Start(puzzle, strFault);
    std::int64_t nSteps = 0;
    for (std::size_t i = 0; i <= cuts.size() && strFault.empty(); ++i) {
        const std::int64_t nTo = i < cuts.size() ? std::min(cuts[i], nMaxSteps) : nMaxSteps;
        const std::int64_t nWant = m_pReference->Steps(nTo - nSteps);
        const std::int64_t nGot = m_fast.Steps(nTo - nSteps);
        nSteps += nWant;
        if (nWant != nGot) {
            strFault = "a run to step " + std::to_string(nTo) + ": the window's search took " +
                       std::to_string(nWant) + " steps, the fast one " + std::to_string(nGot);
        } else if (SameState(nSteps, strFault) && GetOutcome() == nullptr && nSteps < nMaxSteps &&
                   i < cuts.size()) {
            SameTracedStep(++nSteps, strFault);
        }
        if (GetOutcome() != nullptr || nSteps >= nMaxSteps) {
            break;
        }
    }
    return nSteps;
}

std::int64_t CSearchPair::CompareEveryCut(const Grid& puzzle, std::int64_t nMaxSteps,
                                          std::string& strFault) {
    Start(puzzle, strFault);
    std::int64_t nSteps = 0;
    while (strFault.empty() && GetOutcome() == nullptr && nSteps < nMaxSteps) {
        m_pReference->TraceStep();
        ++nSteps;
        m_fast.Start(puzzle);
        const std::int64_t nGot = m_fast.Steps(nSteps);
        if (nGot != nSteps) {
            strFault = "a run to step " + std::to_string(nSteps) + " took " + std::to_string(nGot) +
                       " steps";
        } else {
            SameState(nSteps, strFault);
        }
    }
    return nSteps;
}

} // namespace support
