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

TEST(String, FormatWritesAndCutsOffAtCapacity) {
    CString str;
    str.Format("%d-%s-%c", 12, "ab", 'z');
    EXPECT_STREQ("12-ab-z", str);
    EXPECT_EQ(7, str.GetLength());

    const std::string long300 = Alphabet(300);
    str.Format("%s", long300.c_str());
    EXPECT_EQ(CString::MAX_CHARS, str.GetLength());
    EXPECT_EQ(long300.substr(0, CString::MAX_CHARS), static_cast<LPCSTR>(str));

    str.Format("%s", "");
    EXPECT_TRUE(str.IsEmpty());
}

TEST(String, ConstructionCopiesAndCutsOff) {
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_TRUE(CString(nullptr).IsEmpty());
    EXPECT_STREQ("text", CString("text"));
    EXPECT_EQ(CString::MAX_CHARS, CString(Alphabet(400).c_str()).GetLength());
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
    for (const LoadCase& c : cases) {
        CString str("left over");
        EXPECT_EQ(c.bExpected, str.LoadString(c.nID)) << "string " << c.nID;
        EXPECT_EQ(c.expected, static_cast<LPCSTR>(str)) << "string " << c.nID;
        EXPECT_EQ(static_cast<int>(c.expected.size()), str.GetLength()) << "string " << c.nID;
    }
}

} // namespace
