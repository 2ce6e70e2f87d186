#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli-common/OneLine.h"

namespace {

struct JoinCase {
    const char* pszName;
    std::string strText;
    const char* pszLine;
};

void PrintTo(const JoinCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class JoinLinesOf : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinLinesOf, LeavesOneSpaceForEachBreak) {
    std::string strText = GetParam().strText;
    strText.resize(JoinLines(&strText[0], strText.size()));
    EXPECT_EQ(strText, GetParam().pszLine);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, JoinLinesOf,
    testing::Values(
        JoinCase{"TheProgramsErrorText", "ERROR - Cells must have values between 1 and 9\n in Cell [8] [8]", "ERROR - Cells must have values between 1 and 9 in Cell [8] [8]"},
        JoinCase{"BlanksBeforeAndAfter", "a  \r\n  b", "a b"},
        JoinCase{"RunOfBreaks", "a\n\r\n\nb", "a b"},
        JoinCase{"BreaksAtBothEnds", "\n a \n", "a"},
        JoinCase{"BlanksInsideALineKept", " a  b ", " a  b "},
        JoinCase{"Empty", "", ""}),
    testing::PrintToStringParamName());
// clang-format on

} // namespace
