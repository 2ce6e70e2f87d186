#include "solve-cli/Search.h"

#include "engine/HeadlessSearch.h"
#include "fast-search/FastSearch.h"

namespace solve {

namespace {

class CReferenceSearch : public CSearch {
public:
    // The board stack is some 320 KiB: on the heap, built once for a whole batch.
    CReferenceSearch() : m_pSearch(std::make_unique<CHeadlessSearch>(Grid{})) {}

    void Start(const Grid& puzzle) override {
        m_pSearch->SetPuzzle(puzzle);
        m_pSearch->Start();
    }
    std::int64_t Steps(std::int64_t nMax) override {
        std::int64_t nSteps = 0;
        while (m_pSearch->GetOutcome() == nullptr && nSteps < nMax) {
            m_pSearch->OnStep();
            ++nSteps;
        }
        return nSteps;
    }
    CTraceStep TraceStep() override { return m_pSearch->TraceStep(); }
    const char* GetOutcome() const override { return m_pSearch->GetOutcome(); }
    const Grid& GetShown() const override { return m_pSearch->GetShown(); }

private:
    std::unique_ptr<CHeadlessSearch> m_pSearch;
};

class CQuickSearch : public CSearch {
public:
    void Start(const Grid& puzzle) override { m_search.Start(puzzle); }
    std::int64_t Steps(std::int64_t nMax) override { return m_search.Steps(nMax); }
    CTraceStep TraceStep() override { return m_search.Step(); }
    const char* GetOutcome() const override { return m_search.GetOutcome(); }
    const Grid& GetShown() const override { return m_search.GetShown(); }

private:
    CFastSearch m_search;
};

} // namespace

std::unique_ptr<CSearch> MakeSearch(Engine nEngine) {
    if (nEngine == Engine::Reference) {
        return std::make_unique<CReferenceSearch>();
    }
    return std::make_unique<CQuickSearch>();
}

} // namespace solve
