#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "remote/NonagridWindows.h"
#include "res/resource.h"
#include "tests/resources/ControlTable.h"
#include "tests/resources/ProgramFile.h"

using support::CTemplateItem;

namespace {

DialogTemplate PlainBoxHeader(const char* pszCaption, int cx, int cy, std::size_t nControls) {
    DialogTemplate dialog;
    dialog.strCaption = pszCaption;
    dialog.cx = cx;
    dialog.cy = cy;
    // Popup, caption, system menu, modal frame, font; not visible until DoModal shows it.
    dialog.nStyle = 0x80C800C0;
    dialog.nPointSize = 8;
    dialog.strTypeface = "MS Sans Serif";
    dialog.controls.resize(nControls);
    return dialog;
}

const std::vector<CTemplateItem> kAboutControls = {
    {-1, "STATIC", "#128", 11, 17, 20, 20, 0x50000003, 0}, // the program icon
    {-1, "STATIC", "Nonagrid Version 1.0", 40, 10, 119, 8, 0x50020080, 0},
    {-1, "STATIC", nullptr, 40, 23, 119, 8, 0x50020000, 0}, // copyright
    {1, "BUTTON", "OK", 181, 46, 50, 14, 0x50030001, 0},
    {-1, "STATIC", nullptr, 40, 36, 119, 8, 0x50020000, 0}, // company
    {-1, "STATIC", nullptr, 40, 49, 119, 8, 0x50020000, 0}, // telephone
};

const char kTextA[] = "Nonagrid\n\nThis Program will solve any Sudoku puzzle.  Simply enter in the "
                      "known values in their appropiate\ncells and hit \"Solve It!\".";

// Texts A to F by their ids; from top to bottom the box reads A, B, E, C, F, D.
const int kTextAId = 1085;
const int kTextBId = 1086;
const int kTextCId = 1088;
const int kTextDId = 1090;
const int kTextEId = 1087;
const int kTextFId = 1089;

const std::vector<CTemplateItem> kInfoControls = {
    {1, "BUTTON", "OK", 156, 187, 50, 14, 0x50010001, 0},
    {kTextAId, "STATIC", kTextA, 19, 9, 331, 38, 0x50020000, 0},
    {kTextBId, "STATIC", nullptr, 19, 49, 331, 17, 0x50020000, 0},
    {kTextCId, "STATIC", nullptr, 19, 97, 331, 14, 0x50020000, 0},
    {kTextDId, "STATIC", nullptr, 19, 148, 331, 38, 0x50020000, 0},
    {kTextEId, "STATIC", nullptr, 19, 65, 331, 27, 0x50020000, 0},
    {kTextFId, "STATIC", nullptr, 19, 114, 331, 30, 0x50020000, 0},
};

const DialogControl& ControlWithId(const DialogTemplate& dialog, int nId) {
    for (const DialogControl& control : dialog.controls) {
        if (control.nId == nId) {
            return control;
        }
    }
    throw std::runtime_error("no control with id " + std::to_string(nId));
}

bool EndsWith(const std::string& str, const std::string& strEnd) {
    return str.size() >= strEnd.size() &&
           str.compare(str.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

// The program file's size as the Info box states it: "232,448".
std::string WithSeparators(std::uint64_t nValue) {
    std::string strDigits = std::to_string(nValue);
    for (int i = static_cast<int>(strDigits.size()) - 3; i > 0; i -= 3) {
        strDigits.insert(static_cast<std::size_t>(i), ",");
    }
    return strDigits;
}

TEST(AboutBox, HeaderAndControlsAreAsTabled) {
    DialogTemplate dialog = LoadDialog(IDD_ABOUTBOX);
    EXPECT_EQ(DescribeHeader(PlainBoxHeader(remote::ABOUT_CAPTION, 235, 67, 6)),
              DescribeHeader(dialog));
    ExpectControls(dialog, 0, kAboutControls);
}

TEST(AboutBox, OwnLinesAreSingleLinesNamingTheVersionRecordsCompany) {
    DialogTemplate dialog = LoadDialog(IDD_ABOUTBOX);
    ASSERT_EQ(dialog.controls.size(), 6u);
    for (int nIndex : {2, 4, 5}) {
        EXPECT_EQ(Lines(dialog.controls[nIndex]).size(), 1u)
            << "control " << nIndex << ": " << Describe(dialog.controls[nIndex]);
        EXPECT_FALSE(dialog.controls[nIndex].text.strName.empty()) << "control " << nIndex;
    }
    EXPECT_NE(dialog.controls[2].text.strName.find("Copyright"), std::string::npos)
        << Describe(dialog.controls[2]);
    EXPECT_EQ(dialog.controls[4].text.strName, VersionString("CompanyName"));
}

TEST(InfoBox, HeaderAndControlsAreAsTabled) {
    DialogTemplate dialog = LoadDialog(IDD_INFO);
    EXPECT_EQ(DescribeHeader(PlainBoxHeader(remote::INFO_CAPTION, 365, 206, 7)),
              DescribeHeader(dialog));
    ExpectControls(dialog, 0, kInfoControls);
}

TEST(InfoBox, OwnTextsHaveTheirLinesVersionAndAddress) {
    DialogTemplate dialog = LoadDialog(IDD_INFO);
    struct {
        int nId;
        std::size_t nLines;
    } const kLineCounts[] = {
        // clang-format off
        {kTextBId, 2},
        {kTextEId, 3},
        {kTextCId, 1},
        {kTextFId, 3},
        {kTextDId, 4},
        // clang-format on
    };
    for (const auto& text : kLineCounts) {
        EXPECT_EQ(Lines(ControlWithId(dialog, text.nId)).size(), text.nLines)
            << Describe(ControlWithId(dialog, text.nId));
    }

    // Text E completes the last sentence of text B, then gives the version after an empty line.
    std::vector<std::string> textB = Lines(ControlWithId(dialog, kTextBId));
    std::vector<std::string> textE = Lines(ControlWithId(dialog, kTextEId));
    ASSERT_EQ(textE.size(), 3u);
    ASSERT_FALSE(textB.back().empty());
    EXPECT_NE(textB.back().back(), '.') << "text B's last sentence must run on into text E";
    EXPECT_EQ(textE[1], "");
    EXPECT_EQ(textE[2].rfind("Version 1.0", 0), 0u) << textE[2];

    std::vector<std::string> textD = Lines(ControlWithId(dialog, kTextDId));
    ASSERT_EQ(textD.size(), 4u);
    EXPECT_EQ(textD[0], "Have fun solving Sudoku!");
    EXPECT_EQ(textD[1], "");
    // An address that can reach no one: the reserved top-level domain.
    EXPECT_NE(textD[3].find('@'), std::string::npos) << textD[3];
    EXPECT_TRUE(EndsWith(textD[3], ".invalid")) << textD[3];
}

// Text E cannot give the exact size, since writing it into the file would change the file.
TEST(InfoBox, StatesTheExactSizeOfTheProgramFile) {
    std::string strLine = Lines(ControlWithId(LoadDialog(IDD_INFO), kTextEId)).back();
    strLine.erase(strLine.find_last_not_of(' ') + 1);
    EXPECT_EQ("Version 1.0, " + WithSeparators(ProgramFileSize()) + " bytes", strLine)
        << "for " << ProgramPath();
}

} // namespace
