// A puzzle file's name made to name something else between the look at it and its opening:
// what is read must still be the regular file that was looked at.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "cli-common/OpenFile.h"

namespace {

TEST(OpenPuzzleFile, ReadsOnlyTheRegularFileItLookedAtWhateverTakesItsNameMeanwhile) {
    const std::string strFolder = testing::TempDir() + "open-race-" + std::to_string(getpid());
    ASSERT_EQ(mkdir(strFolder.c_str(), 0700), 0);
    const std::string strName = strFolder + "/puzzle";
    const std::string strFile = strFolder + "/file";
    const std::string strDevice = strFolder + "/device";
    std::FILE* pWrite = std::fopen(strFile.c_str(), "w");
    ASSERT_NE(pWrite, nullptr);
    std::fputs("the file", pWrite);
    std::fclose(pWrite);
    // The name stands, by turns, for the file and for a device; each swap is one rename.
    const std::string strFileLink = strFolder + "/to-file";
    const std::string strDeviceLink = strFolder + "/to-device";
    std::atomic<bool> bStop{false};
    std::thread swapper([&] {
        for (bool bFile = true; !bStop; bFile = !bFile) {
            const std::string& strLink = bFile ? strFileLink : strDeviceLink;
            if (symlink(bFile ? strFile.c_str() : "/dev/null", strLink.c_str()) != 0 ||
                rename(strLink.c_str(), strName.c_str()) != 0) {
                ADD_FAILURE() << "cannot swap";
                return;
            }
        }
    });
    int nRead = 0;
    int nRefused = 0;
    for (int i = 0; i < 20000; ++i) {
        const cli_common::COpenedFile opened = cli_common::OpenPuzzleFile(strName);
        if (opened.nResult != cli_common::Opened::File) {
            ++nRefused;
            continue;
        }
        ++nRead;
        char szText[16] = {};
        const std::size_t nBytes = std::fread(szText, 1, sizeof szText - 1, opened.pFile);
        std::fclose(opened.pFile);
        if (std::string(szText, nBytes) != "the file") {
            ADD_FAILURE() << "read something else than the file after " << i << " opens";
            break;
        }
    }
    bStop = true;
    swapper.join();
    unlink(strName.c_str());
    unlink(strFileLink.c_str());
    unlink(strDeviceLink.c_str());
    unlink(strFile.c_str());
    rmdir(strFolder.c_str());
    // Both happened: the test saw the name for each.
    EXPECT_GT(nRead, 0);
    EXPECT_GT(nRefused, 0);
}

} // namespace
