#include "solve-cli/Processors.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace solve {

namespace {

#ifdef _WIN32

int AffinityProcessors() {
    DWORD_PTR nProcess = 0;
    DWORD_PTR nSystem = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &nProcess, &nSystem)) {
        return 0;
    }
    int nCount = 0;
    for (; nProcess != 0; nProcess &= nProcess - 1) {
        ++nCount;
    }
    return nCount;
}

int CgroupProcessors() {
    return 0;
}

#else

int AffinityProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// The lowest quota of the process's cgroup (v2) and of those above it: a limit on any of them
// holds for it.
int CgroupProcessors() {
    std::ifstream membership("/proc/self/cgroup");
    std::string strLine;
    std::string strPath;
    while (std::getline(membership, strLine)) {
        if (strLine.compare(0, 3, "0::") == 0) {
            strPath = strLine.substr(3);
        }
    }
    if (strPath.empty()) {
        return 0;
    }
    int nLowest = 0;
    for (;;) {
        std::ifstream file("/sys/fs/cgroup" + (strPath == "/" ? std::string() : strPath) +
                           "/cpu.max");
        std::string strCpuMax;
        if (std::getline(file, strCpuMax)) {
            const int nQuota = QuotaProcessors(strCpuMax);
            nLowest = nQuota > 0 && (nLowest == 0 || nQuota < nLowest) ? nQuota : nLowest;
        }
        const std::size_t nSlash = strPath.rfind('/');
        if (strPath == "/" || nSlash == std::string::npos) {
            return nLowest;
        }
        strPath = nSlash == 0 ? "/" : strPath.substr(0, nSlash);
    }
}

#endif

} // namespace

int QuotaProcessors(const std::string& strCpuMax) {
    std::istringstream in(strCpuMax);
    std::int64_t nQuota = 0;
    std::int64_t nPeriod = 0;
    if (!(in >> nQuota >> nPeriod) || nQuota <= 0 || nPeriod <= 0) {
        return 0;
    }
    return static_cast<int>(std::min<std::int64_t>((nQuota + nPeriod - 1) / nPeriod, 1 << 20));
}

int JobsFor(const CSolveOptions& options) {
    return options.nJobs > 0 ? options.nJobs : std::min(UsableProcessors(), MAX_JOBS);
}

int UsableProcessors() {
    const int nAffinity = AffinityProcessors();
    const int nQuota = CgroupProcessors();
    int nUsable = nAffinity > 0 ? nAffinity : 1;
    if (nQuota > 0 && nQuota < nUsable) {
        nUsable = nQuota;
    }
    return nUsable;
}

} // namespace solve
