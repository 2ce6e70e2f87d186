#include "testkit/wine-driver/BenchMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace winebench {

namespace {

bool ReadOption(const std::vector<COption>& options, const char* pszName, const char* pszValue) {
    for (const COption& option : options) {
        if (std::strcmp(option.pszName, pszName) == 0) {
            char* pszEnd = nullptr;
            const long nValue = std::strtol(pszValue, &pszEnd, 10);
            if (*pszValue == '\0' || *pszEnd != '\0' || nValue <= 0) {
                return false;
            }
            *option.pnValue = static_cast<int>(nValue);
            return true;
        }
    }
    return false;
}

} // namespace

bool ParseArgs(int argc, char** argv, const std::vector<COption>& options, std::string& strExePath,
               bool& bQuick, const char* pszUsage) {
    bQuick = false;
    int i = 1;
    while (i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            bQuick = true;
            ++i;
        } else if (ReadOption(options, argv[i] + 2, argv[i + 1])) {
            i += 2;
        } else {
            break;
        }
    }
    if (i != argc - 1 || std::strncmp(argv[i], "--", 2) == 0) {
        std::fputs(pszUsage, stderr);
        return false;
    }
    strExePath = argv[i];
    return true;
}

int RunGuarded(const char* pszProgram, const std::function<int()>& fnRun) {
    try {
        return fnRun();
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", pszProgram, error.what());
        return 1;
    }
}

int BenchMain(int argc, char** argv, const char* pszProgram, const char* pszUsage,
              const std::vector<COption>& options,
              const std::function<int(const std::string& strExePath, bool bQuick)>& fnRun) {
    std::string strExePath;
    bool bQuick = false;
    if (!ParseArgs(argc, argv, options, strExePath, bQuick, pszUsage)) {
        return 2;
    }
    if (bQuick) {
        // Before any figure: a quick run's figures are no measurement.
        std::printf(
            "Quick run: it checks that the benchmark works; its figures are no measurement.\n");
        for (const COption& option : options) {
            *option.pnValue = option.nQuick;
        }
    }
    return RunGuarded(pszProgram, [&] { return fnRun(strExePath, bQuick); });
}

} // namespace winebench
