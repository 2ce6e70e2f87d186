#include "solve-cli/Search.h"

#include "engine/HeadlessSearch.h"
#include "fast-search/FastSearch.h"

namespace solve {

namespace {

CFastSearch* SplittableOf(CFastSearch* pSearch) {
    return pSearch;
}
CFastSearch* SplittableOf(CHeadlessSearch*) {
    return nullptr;
}

// Either engine behind the one face: both take the same calls.
template <class TEngine> class CEngineSearch : public CSearch {
public:
    // The window's board stack is some 320 KiB: on the heap, built once for a whole batch.
    CEngineSearch() : m_pEngine(std::make_unique<TEngine>()) {}

    void Start(const Grid& puzzle) override { m_pEngine->Start(puzzle); }
    std::int64_t Steps(std::int64_t nMax) override { return m_pEngine->Steps(nMax); }
    CTraceStep TraceStep() override { return m_pEngine->TraceStep(); }
    const char* GetOutcome() const override { return m_pEngine->GetOutcome(); }
    const Grid& GetShown() const override { return m_pEngine->GetShown(); }
    const CStepCounts& GetCounts() const override { return m_pEngine->GetCounts(); }
    CFastSearch* Splittable() override { return SplittableOf(m_pEngine.get()); }

private:
    std::unique_ptr<TEngine> m_pEngine;
};

} // namespace

std::unique_ptr<CSearch> MakeSearch(Engine nEngine) {
    if (nEngine == Engine::Reference) {
        return std::make_unique<CEngineSearch<CHeadlessSearch>>();
    }
    return std::make_unique<CEngineSearch<CFastSearch>>();
}

} // namespace solve
