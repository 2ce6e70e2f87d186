#include "framework/Framework.h"
#include "tests/framework/TestResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Alphabet(int nLength) {
    std::string text;
    for (int i = 0; i < nLength; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}

struct LoadCase {
    UINT nID;
    BOOL bExpected;
    std::string expected;
};

TEST(String, LoadStringReadsTheStringTable) {
    const LoadCase cases[] = {
        {IDS_GREETING, TRUE, "Greetings from the string table"},
        {IDS_LONG, TRUE, Alphabet(CString::MAX_CHARS)},
        {IDS_MISSING, FALSE, ""},
    };
    EXPECT_TRUE(CString().IsEmpty());
    for (const LoadCase& c : cases) {
        CString str;
        ASSERT_TRUE(str.LoadString(IDS_LONG)); // a text that the load must replace
        EXPECT_EQ(c.bExpected, str.LoadString(c.nID)) << "string " << c.nID;
        EXPECT_EQ(c.expected, static_cast<LPCSTR>(str)) << "string " << c.nID;
        EXPECT_EQ(c.expected.empty(), str.IsEmpty() != FALSE) << "string " << c.nID;
    }
}

} // namespace
