#include "tests/resources/ControlTable.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "tests/resources/ProgramFile.h"

using support::CTemplateItem;

namespace {

NameOrId ExpectedText(const CTemplateItem& row, const DialogControl& actual) {
    NameOrId text;
    if (row.pszText == nullptr) {
        text = actual.text;
    } else if (row.pszText[0] == '#') {
        text.nId = std::atoi(row.pszText + 1);
    } else {
        text.strName = row.pszText;
    }
    return text;
}

DialogControl ExpectedControl(const CTemplateItem& row, const DialogControl& actual) {
    DialogControl control;
    control.nId = row.nId;
    control.strClass = UpperCase(row.pszClass);
    control.text = ExpectedText(row, actual);
    control.x = row.x;
    control.y = row.y;
    control.cx = row.cx;
    control.cy = row.cy;
    control.nStyle = row.nStyle;
    control.nExStyle = row.nExStyle;
    return control;
}

} // namespace

DialogTemplate LoadDialog(int nId) {
    return ParseDialogTemplate(ProgramResource(RT_DIALOG, nId));
}

void ExpectControls(const DialogTemplate& dialog, std::size_t nFirst,
                    const std::vector<CTemplateItem>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t nIndex = nFirst + i;
        if (nIndex >= dialog.controls.size()) {
            ADD_FAILURE() << "expected " << rows.size() << " controls from index " << nFirst
                          << ", but the template ends after " << dialog.controls.size();
            return;
        }
        const DialogControl& actual = dialog.controls[nIndex];
        EXPECT_EQ(Describe(ExpectedControl(rows[i], actual)), Describe(actual))
            << "control at index " << nIndex;
    }
}

std::vector<std::string> Lines(const DialogControl& control) {
    std::vector<std::string> lines(1);
    for (char ch : control.text.strName) {
        if (ch == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += ch;
        }
    }
    return lines;
}
