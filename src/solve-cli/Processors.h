// The processors this process may run on, for the default --jobs: its affinity, and on Linux a
// cgroup's CPU quota where that caps it lower, so that a batch under taskset or in a container
// starts no more threads than it can run.
#pragma once

#include "solve-cli/SolveOptions.h"

#include <string>

namespace solve {

// The threads --jobs asks for: 0 means one for each processor the process may use.
int JobsFor(const CSolveOptions& options);

// At least 1.
int UsableProcessors();

// The processors a cgroup's cpu.max ("QUOTA PERIOD" in microseconds, or "max PERIOD") lets the
// process use, rounded up; 0 when it sets no limit or cannot be read.
int QuotaProcessors(const std::string& strCpuMax);

} // namespace solve
