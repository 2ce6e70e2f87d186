// e2e_tests.exe [GoogleTest options] [PATH\Nonagrid.exe]
// Drives the real program; without a path on the command line it takes NONAGRID_EXE.
#include "tests/e2e/NonagridTest.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* pszEnvPath = std::getenv("NONAGRID_EXE");
    if (argc > 1) {
        e2e::SetExePath(argv[argc - 1]);
    } else if (pszEnvPath != nullptr && *pszEnvPath != '\0') {
        e2e::SetExePath(pszEnvPath);
    } else {
        std::fprintf(stderr, "usage: e2e_tests.exe [GoogleTest options] PATH\\Nonagrid.exe\n"
                             "       (or set NONAGRID_EXE)\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
