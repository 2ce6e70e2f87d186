#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "tests/resources/ProgramFile.h"

namespace {

TEST(VersionRecord, FixedPartIsVersion1001ForAWin32Application) {
    std::vector<char> info = VersionInfo();
    void* pValue = nullptr;
    UINT nLength = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", &pValue, &nLength));
    ASSERT_EQ(nLength, sizeof(VS_FIXEDFILEINFO));
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(pValue);

    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010000u) << "file version 1.0";
    EXPECT_EQ(fixed.dwFileVersionLS, 0x00000001u) << "file version .0.1";
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00010000u) << "product version 1.0";
    EXPECT_EQ(fixed.dwProductVersionLS, 0x00000001u) << "product version .0.1";
    EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.dwFileFlags, 0u);
    EXPECT_EQ(fixed.dwFileOS, 0x4u) << "VOS__WINDOWS32";
    EXPECT_EQ(fixed.dwFileType, 0x1u) << "VFT_APP";
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
    EXPECT_EQ(fixed.dwFileDateMS, 0u);
    EXPECT_EQ(fixed.dwFileDateLS, 0u);
}

TEST(VersionRecord, TranslationIsUSEnglishUnicode) {
    std::vector<char> info = VersionInfo();
    void* pValue = nullptr;
    UINT nLength = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", &pValue, &nLength));
    ASSERT_EQ(nLength, 4u) << "one language and code page pair";
    const auto* pPair = static_cast<const WORD*>(pValue);
    EXPECT_EQ(pPair[0], 0x0409) << "language";
    EXPECT_EQ(pPair[1], 0x04B0) << "code page";
}

TEST(VersionRecord, StringsNameNonagridVersion1001) {
    const struct {
        const char* pszName;
        const char* pszValue;
    } kStrings[] = {
        {"Comments", ""},
        {"FileDescription", "Nonagrid"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Nonagrid"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Nonagrid.EXE"},
        {"PrivateBuild", ""},
        {"ProductName", "Nonagrid"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"SpecialBuild", ""},
    };
    for (const auto& entry : kStrings) {
        EXPECT_EQ(VersionString(entry.pszName), entry.pszValue) << entry.pszName;
    }
}

TEST(VersionRecord, CopyrightStartsWithTheCompanyName) {
    std::string strCompany = VersionString("CompanyName");
    std::string strCopyright = VersionString("LegalCopyright");
    ASSERT_FALSE(strCompany.empty());
    EXPECT_EQ(strCopyright.rfind(strCompany + " ", 0), 0u) << strCopyright;
    EXPECT_NE(strCopyright.find("Copyright", strCompany.size()), std::string::npos) << strCopyright;
}

} // namespace
