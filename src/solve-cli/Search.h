// The two searches nonagrid-solve can run, behind one face: the window's own (engine/) and the
// fast one (fast-search/), which takes the very same steps.
#pragma once

#include "engine/StepTrace.h"
#include "solve-cli/SolveOptions.h"

#include <cstdint>
#include <memory>

class CFastSearch;

namespace solve {

class CSearch {
public:
    virtual ~CSearch() = default;

    // Starts a run from a puzzle that passed the window's checks.
    virtual void Start(const Grid& puzzle) = 0;
    // Steps on until the run ends or nMax steps are taken; returns the steps taken.
    virtual std::int64_t Steps(std::int64_t nMax) = 0;
    // What the run's steps did so far.
    virtual const CStepCounts& GetCounts() const = 0;
    // One step, and what it did to the cells.
    virtual CTraceStep TraceStep() = 0;
    // The window's outcome text once the run has ended, else null.
    virtual const char* GetOutcome() const = 0;
    // The fast search, which can be split over threads; null for the window's.
    virtual CFastSearch* Splittable() = 0;
    // What the cells show now.
    virtual const Grid& GetShown() const = 0;
};

std::unique_ptr<CSearch> MakeSearch(Engine nEngine);

} // namespace solve
