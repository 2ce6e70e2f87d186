// The texts that the remote, the tests and the soak know the program's boxes by stand in the
// built program as it shows them, so that a change of wording in the program cannot leave that
// table behind unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "remote/NonagridWindows.h"
#include "tests/resources/ProgramFile.h"

namespace {

using namespace remote;

const std::string& ProgramBytes() {
    static const std::string s_strBytes = [] {
        std::ifstream file(ProgramPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return s_strBytes;
}

// Whether the program holds the text as a C string of its own, not merely as the end of one.
bool HoldsString(const std::string& strText) {
    const std::string strNeedle = strText + '\0';
    const std::string& strBytes = ProgramBytes();
    for (std::size_t nAt = strBytes.find(strNeedle); nAt != std::string::npos;
         nAt = strBytes.find(strNeedle, nAt + 1)) {
        if (nAt == 0 || strBytes[nAt - 1] == '\0') {
            return true;
        }
    }
    return false;
}

class KnownText : public testing::TestWithParam<const char*> {};

TEST_P(KnownText, StandsInTheProgram) {
    ASSERT_FALSE(ProgramBytes().empty()) << ProgramPath();
    EXPECT_TRUE(HoldsString(GetParam())) << testing::PrintToString(std::string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Boxes, KnownText,
                         testing::Values(SOLVED_TEXT, NO_SOLUTION_TEXT, HINT_TEXT, BAD_CELL_FORMAT,
                                         OUT_OF_RANGE_FORMAT, NO_TIMER_TEXT, START_FAILURE_TEXT));

// The program writes the three repeats with one format, the place ("row", "column", "Macro
// Cell") put in after "same ".
class RepeatText : public testing::TestWithParam<const char*> {};

TEST_P(RepeatText, StandsInTheProgramAsOneFormatAndItsPlace) {
    const std::string strFormat = GetParam();
    const std::size_t nPlace = strFormat.rfind("same ") + 5;
    EXPECT_TRUE(HoldsString(strFormat.substr(0, nPlace) + "%s")) << strFormat;
    EXPECT_TRUE(HoldsString(strFormat.substr(nPlace))) << strFormat;
}

INSTANTIATE_TEST_SUITE_P(Boxes, RepeatText,
                         testing::Values(ROW_REPEAT_FORMAT, COLUMN_REPEAT_FORMAT,
                                         BOX_REPEAT_FORMAT));

} // namespace
