// Static checks of a built Nonagrid.exe, read from the file: its resources byte by byte and its
// version record through the version API, and its header's time stamp and checksum.
// Usage: resource_tests [GoogleTest options] PATH\TO\Nonagrid.exe
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/resources/ProgramFile.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: resource_tests [GoogleTest options] PROGRAM.exe\n");
        return 2;
    }
    SetProgramPath(argv[1]);
    return RUN_ALL_TESTS();
}
