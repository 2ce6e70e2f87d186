#include "Boxes.h"

#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Window.h"

namespace soak {

namespace {

const char* const BOX_NAMES[BOX_KINDS] = {"input error", "hint", "outcome", "About", "Info"};

} // namespace

bool KindOfBox(HWND hBox, EBox& kind, std::string& strSeen) {
    strSeen = remote::Describe(hBox);
    const std::string strCaption = remote::CaptionOf(hBox);
    if (!remote::IsClass(hBox, "#32770")) {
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
    strSeen += " saying " + remote::Quote(strText);
    if (message.bIcon) {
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
