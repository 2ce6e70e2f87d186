#include "Boxes.h"

#include "NonagridWindows.h"
#include "driver/RemoteDialog.h"
#include "driver/Window.h"

namespace soak {

namespace {

const char* const BOX_NAMES[BOX_KINDS] = {"input error", "hint", "outcome", "About", "Info"};

// The text of a message box: its static without an id that is not the icon.
std::string MessageText(const e2e::CRemoteDialog& box) {
    for (const HWND hControl : box.Controls()) {
        if (e2e::IdOf(hControl) == e2e::NO_ID && e2e::IsClass(hControl, "Static") &&
            (e2e::StyleOf(hControl) & SS_TYPEMASK) != SS_ICON) {
            return e2e::TextOf(hControl);
        }
    }
    return "";
}

} // namespace

bool KindOfBox(HWND hBox, EBox& kind, std::string& strSeen) {
    strSeen = e2e::Describe(hBox);
    const std::string strCaption = e2e::CaptionOf(hBox);
    if (!e2e::IsClass(hBox, "#32770")) {
        return false;
    }
    if (strCaption == e2e::ABOUT_CAPTION || strCaption == e2e::INFO_CAPTION) {
        kind = strCaption == e2e::ABOUT_CAPTION ? BOX_ABOUT : BOX_INFO;
        return true;
    }
    if (strCaption != e2e::MAIN_CAPTION) {
        return false;
    }
    const e2e::CRemoteDialog box(hBox);
    const std::string strText = MessageText(box);
    strSeen += " saying " + e2e::Quote(strText);
    if (box.ShowsIcon()) {
        kind = BOX_ERROR;
    } else if (strText == "Puzzle is Solved" || strText == "No solution was found") {
        kind = BOX_OUTCOME;
    } else if (strText == "To display a Cell's value\njust click that Cell") {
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
