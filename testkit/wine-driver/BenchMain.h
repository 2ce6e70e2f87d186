// What every program that drives Nonagrid.exe under Wine (a benchmark, the soak) does around its
// work: read "--name N" options, "--quick" and the path of Nonagrid.exe from its command line,
// and turn a failure into a message; and the main() the benchmarks share.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace winebench {

struct COption {
    const char* pszName; // without the leading "--"
    int* pnValue;        // holds the default until the command line overrides it
    int nQuick = 0;      // a benchmark's: what a quick run takes, whatever the command line says
};

// Reads the options, then exactly one path; false (after printing pszUsage) when the command
// line has anything else or an option's value is not a positive number. bQuick tells whether
// "--quick" was among the options: the shortest run that still goes through every measurement,
// to check that the benchmark works; its figures mean nothing.
bool ParseArgs(int argc, char** argv, const std::vector<COption>& options, std::string& strExePath,
               bool& bQuick, const char* pszUsage);

// Runs the benchmark and returns its exit code; a remote failure (the program did not answer or
// did not show what was waited for) prints what was expected and what was seen, and gives 1.
int RunGuarded(const char* pszProgram, const std::function<int()>& fnRun);

// The whole main() of a benchmark: reads its options and the path of Nonagrid.exe (a wrong call
// prints pszUsage and gives 2); for "--quick", says so and sets every option to its quick value;
// then runs fnRun(path, quick) as RunGuarded does.
int BenchMain(int argc, char** argv, const char* pszProgram, const char* pszUsage,
              const std::vector<COption>& options,
              const std::function<int(const std::string& strExePath, bool bQuick)>& fnRun);

} // namespace winebench
