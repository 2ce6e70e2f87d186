#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "res/resource.h"
#include "tests/resources/ByteReader.h"
#include "tests/resources/ProgramFile.h"

namespace {

std::string IdName(LPCSTR pszId) {
    return IS_INTRESOURCE(pszId) ? std::to_string(reinterpret_cast<ULONG_PTR>(pszId))
                                 : std::string("\"") + pszId + "\"";
}

const WORD kUSEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::string Entry(LPCSTR pszType, LPCSTR pszName, WORD wLanguage) {
    return "type " + IdName(pszType) + " name " + IdName(pszName) + " language " +
           std::to_string(wLanguage);
}

std::string USEnglish(LPCSTR pszType, int nName) {
    return Entry(pszType, MAKEINTRESOURCEA(nName), kUSEnglish);
}

BOOL CALLBACK AddLanguage(HMODULE, LPCSTR pszType, LPCSTR pszName, WORD wLanguage,
                          LONG_PTR lParam) {
    reinterpret_cast<std::set<std::string>*>(lParam)->insert(Entry(pszType, pszName, wLanguage));
    return TRUE;
}

BOOL CALLBACK AddLanguages(HMODULE hModule, LPCSTR pszType, LPSTR pszName, LONG_PTR lParam) {
    return EnumResourceLanguagesA(hModule, pszType, pszName, AddLanguage, lParam);
}

BOOL CALLBACK AddNames(HMODULE hModule, LPSTR pszType, LONG_PTR lParam) {
    return EnumResourceNamesA(hModule, pszType, AddLanguages, lParam);
}

TEST(Resources, AreTheTemplatesStringsIconAndVersionAllInUSEnglish) {
    std::set<std::string> entries;
    ASSERT_TRUE(
        EnumResourceTypesA(ProgramModule(), AddNames, reinterpret_cast<LONG_PTR>(&entries)));
    // The icon images are numbered by the group that lists them; strings are stored in blocks
    // of 16.
    const std::set<std::string> expected = {
        USEnglish(RT_ICON, 1),
        USEnglish(RT_ICON, 2),
        USEnglish(RT_GROUP_ICON, IDR_MAINFRAME),
        USEnglish(RT_DIALOG, IDD_ABOUTBOX),
        USEnglish(RT_DIALOG, IDD_MAIN),
        USEnglish(RT_DIALOG, IDD_INFO),
        USEnglish(RT_STRING, IDS_ABOUTBOX / 16 + 1),
        USEnglish(RT_VERSION, 1),
    };
    EXPECT_EQ(entries, expected);
}

TEST(StringTable, HoldsOnlyTheAboutEntry) {
    // Block n holds the strings 16 * (n - 1) to 16 * n - 1, each as a length and its characters.
    const int nBlock = IDS_ABOUTBOX / 16 + 1;
    Bytes block = ProgramResource(RT_STRING, nBlock);
    CByteReader reader(block);
    for (int nId = (nBlock - 1) * 16; nId < nBlock * 16; ++nId) {
        std::size_t nChars = reader.Word("string length");
        std::string strText = reader.String("string", nChars);
        EXPECT_EQ(strText, nId == IDS_ABOUTBOX ? "&About Nonagrid..." : "") << "string " << nId;
    }
}

} // namespace
