#include "tests/soak/Boxes.h"

#include "remote/NonagridWindows.h"
#include "remote/Window.h"

#include <cstdio>
#include <vector>

namespace soak {

namespace {

const char* const BOX_NAMES[BOX_KINDS] = {"input error", "hint", "outcome", "About", "Info"};

const char* const OUTCOMES[] = {remote::SOLVED_TEXT, remote::NO_SOLUTION_TEXT};

// An error text with its numbers: the format, how many numbers it takes and their range (the
// faults of a single cell count from 0, the duplicates from 1).
struct CErrorFormat {
    const char* pszFormat;
    int nNumbers;
    int nLow;
};

// clang-format off
const CErrorFormat ERROR_FORMATS[] = {
    {remote::BAD_CELL_FORMAT, 2, 0},
    {remote::OUT_OF_RANGE_FORMAT, 2, 0},
    {remote::ROW_REPEAT_FORMAT, 4, 1},
    {remote::COLUMN_REPEAT_FORMAT, 4, 1},
    {remote::BOX_REPEAT_FORMAT, 4, 1},
};
// clang-format on

// sscanf reads a line break in the format as any run of blanks: writing the numbers back with
// the same format and comparing holds the text to every character.
bool Matches(const std::string& strText, const CErrorFormat& format) {
    int n[4] = {};
    if (std::sscanf(strText.c_str(), format.pszFormat, &n[0], &n[1], &n[2], &n[3]) !=
        format.nNumbers) {
        return false;
    }
    for (int i = 0; i < format.nNumbers; ++i) {
        if (n[i] < format.nLow || n[i] >= format.nLow + GRID_SIDE) {
            return false;
        }
    }
    char szAgain[160];
    std::snprintf(szAgain, sizeof szAgain, format.pszFormat, n[0], n[1], n[2], n[3]);
    return strText == szAgain;
}

bool IsOutcomeText(const std::string& strText) {
    return strText == OUTCOMES[0] || strText == OUTCOMES[1];
}

// Every box of the program has the one button OK.
bool HasOkAlone(const remote::CRemoteDialog& box) {
    return box.ButtonIds() == std::vector<int>{IDOK};
}

} // namespace

bool IsErrorText(const std::string& strText) {
    if (strText == remote::NO_TIMER_TEXT) {
        return true;
    }
    for (const CErrorFormat& format : ERROR_FORMATS) {
        if (Matches(strText, format)) {
            return true;
        }
    }
    return false;
}

bool KindOfBox(HWND hBox, EBox& kind, std::string& strSeen) {
    strSeen = remote::Describe(hBox);
    const std::string strCaption = remote::CaptionOf(hBox);
    if (!remote::IsClass(hBox, "#32770")) {
        return false;
    }
    const remote::CRemoteDialog box(hBox);
    if (!HasOkAlone(box)) {
        strSeen += " with buttons other than OK alone";
        return false;
    }
    if (strCaption == remote::ABOUT_CAPTION || strCaption == remote::INFO_CAPTION) {
        kind = strCaption == remote::ABOUT_CAPTION ? BOX_ABOUT : BOX_INFO;
        return true;
    }
    if (strCaption != remote::MAIN_CAPTION) {
        return false;
    }
    const remote::CMessageSeen message = remote::ReadMessageBox(hBox);
    const std::string& strText = message.strText;
    strSeen += std::string(message.bIcon ? " with" : " without") + " an icon, saying " +
               remote::Quote(strText);
    if (message.bIcon && IsErrorText(strText)) {
        kind = BOX_ERROR;
    } else if (!message.bIcon && IsOutcomeText(strText)) {
        kind = BOX_OUTCOME;
    } else if (!message.bIcon && strText == remote::HINT_TEXT) {
        kind = BOX_HINT;
    } else {
        return false;
    }
    return true;
}

const char* BoxName(EBox kind) {
    return BOX_NAMES[kind];
}

} // namespace soak
