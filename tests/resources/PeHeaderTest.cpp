#include <gtest/gtest.h>

#include <windows.h>

#include <imagehlp.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "tests/resources/ProgramFile.h"

namespace {

// The PE headers of the program file, as they lie at its start.
IMAGE_NT_HEADERS32 NtHeaders() {
    std::ifstream file(ProgramPath(), std::ios::binary);
    std::vector<char> head(4096);
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    IMAGE_DOS_HEADER dos = {};
    std::memcpy(&dos, head.data(), sizeof dos);
    IMAGE_NT_HEADERS32 nt = {};
    if (dos.e_magic == IMAGE_DOS_SIGNATURE && dos.e_lfanew > 0 &&
        static_cast<std::size_t>(dos.e_lfanew) + sizeof nt <= head.size()) {
        std::memcpy(&nt, head.data() + dos.e_lfanew, sizeof nt);
    }
    return nt;
}

// Two builds of the same sources must give the same bytes, so the linker's time of day has no
// place in the file.
TEST(PeHeader, HoldsNoLinkTime) {
    const IMAGE_NT_HEADERS32 nt = NtHeaders();
    ASSERT_EQ(nt.Signature, static_cast<DWORD>(IMAGE_NT_SIGNATURE)) << ProgramPath();
    EXPECT_EQ(nt.FileHeader.TimeDateStamp, 0u);
}

// The size is stamped into the file after linking; the checksum must be that of the final bytes,
// as Windows' own image functions compute it.
TEST(PeHeader, ChecksumIsTheFilesOwn) {
    DWORD dwInHeader = 0;
    DWORD dwComputed = 0;
    ASSERT_EQ(MapFileAndCheckSumA(ProgramPath().c_str(), &dwInHeader, &dwComputed),
              static_cast<DWORD>(CHECKSUM_SUCCESS))
        << ProgramPath();
    EXPECT_NE(dwComputed, 0u);
    EXPECT_EQ(dwInHeader, dwComputed);
}

} // namespace
