#include "tests/soak/RandomInput.h"

#include "remote/NonagridWindows.h"
#include "remote/RemoteDialog.h"
#include "remote/Window.h"
#include "testkit/fixtures/PuzzleFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace soak {

namespace {

// Grids of the test data: solvable ones at every length of run, one without a solution, one that
// repeats a digit.
const char* const PUZZLES[] = {"worked-example", "easy",      "hard-17",           "empty",
                               "one-empty",      "dead-cell", "solved-with-repeat"};

// What a flood posts: the timer's tick (the program has one timer; its id is not looked at), or a
// click on "Step it", "Solve it!" or "Info".
const UINT_PTR TICK_ID = 1;
const int FLOOD_CLICKS[] = {remote::IDC_STEP, remote::IDC_SOLVE, remote::IDC_INFO};
const std::uint32_t FLOOD_LEAST = 100;
const std::uint32_t FLOOD_SPREAD = 301;

// The speeds a solve starts at.
const int SPEEDS[] = {remote::IDC_SPEED_SLOW, remote::IDC_SPEED_MEDIUM, remote::IDC_SPEED_FAST};

const int LONG_TEXT_CHARS = 60000;
// Wine's edit box measures all of its text again for each character it drops from an insertion
// that does not fit the cell: a paste of 60 000 characters takes minutes, where Windows refuses
// it at once. So pastes stay short, and neither a paste nor a key that inserts goes to a cell
// holding more than TYPING_LIMIT_CHARS.
const size_t PASTE_CHARS = 100;
const LRESULT TYPING_LIMIT_CHARS = 1000;

// One of the items, by a drawn value.
template <typename T, size_t N> const T& Pick(const T (&items)[N], std::uint32_t nDraw) {
    return items[nDraw % N];
}

// One drawn action as the function of its kind takes it: the program, the three values drawn
// for it, and what the input keeps from one action to the next.
struct CAction {
    const remote::CNonagridSession& session;
    std::uint32_t nA;
    std::uint32_t nB;
    std::uint32_t nC;
    std::uint32_t nExitRarity;
    // The cell given a long text last, or -1.
    int& nLongCell;
};

// A cell text of one of the kinds a user can put into a cell by typing or pasting, the long one
// of letters: Wine's edit box takes seconds for long runs of digits.
std::string RandomText(std::uint32_t nPick, std::uint32_t nChars) {
    const char chDigit = static_cast<char>('0' + nChars % 10);
    const char chLetter = static_cast<char>('a' + nChars % 26);
    const char chHigh = static_cast<char>(0x80 + nChars % 0x80);
    switch (nPick % 12) {
    case 0:
        return "";
    case 1:
    case 2:
        return std::string(1, chDigit);
    case 3:
        return std::string(1, chDigit) + static_cast<char>('0' + nChars / 10 % 10);
    case 4:
        return std::string(1, chLetter);
    case 5:
        return std::string(1 + nChars % 3, ' ');
    case 6:
        return std::string(" ") + chDigit;
    case 7:
        return std::string(1, chDigit) + std::string(LONG_TEXT_CHARS - 1, chLetter);
    case 8:
        return std::string(1, chHigh);
    case 9:
        return std::string(1, chDigit) + chHigh;
    case 10:
        return std::string("-") + chDigit;
    default:
        return std::string(1, chDigit) + chLetter;
    }
}

// How a text shows in the action log: short ones quoted, long ones by their length.
std::string Shown(const std::string& strText) {
    if (strText.size() > 16) {
        return std::to_string(strText.size()) + " characters from " +
               remote::Quote(strText.substr(0, 4));
    }
    std::string strShown;
    for (const char ch : strText) {
        char szByte[8];
        std::snprintf(szByte, sizeof szByte, "\\x%02X", static_cast<unsigned char>(ch));
        strShown +=
            static_cast<unsigned char>(ch) >= 0x80 ? std::string(szByte) : std::string(1, ch);
    }
    return remote::Quote(strShown);
}

// The boxes a click on a control of the main window can open at once: "Hide Solution" its hint
// and the error box of the read that follows; "Solve it!" an error box (a solve that starts opens
// its outcome box later); "Step it" the outcome box; "Info" its box.
CBoxCounts BoxesOpenedBy(int nId) {
    CBoxCounts boxes = {};
    switch (nId) {
    case remote::IDC_HIDE_SOLUTION:
        boxes[BOX_HINT] = 1;
        boxes[BOX_ERROR] = 1;
        break;
    case remote::IDC_SOLVE:
        boxes[BOX_ERROR] = 1;
        break;
    case remote::IDC_STEP:
        boxes[BOX_OUTCOME] = 1;
        break;
    case remote::IDC_INFO:
        boxes[BOX_INFO] = 1;
        break;
    default:
        break;
    }
    return boxes;
}

// Statics and group boxes let a click through to the window under them.
bool IsTransparent(HWND hWnd) {
    return remote::IsClass(hWnd, "Static") ||
           (remote::IsClass(hWnd, "Button") &&
            (remote::StyleOf(hWnd) & BS_TYPEMASK) == BS_GROUPBOX);
}

RECT ScreenRect(HWND hWnd) {
    RECT rect = {};
    ::GetWindowRect(hWnd, &rect);
    return rect;
}

POINT PointIn(const RECT& rect, std::uint32_t nDraw) {
    const std::uint32_t nWidth = rect.right > rect.left ? rect.right - rect.left : 1;
    const std::uint32_t nHeight = rect.bottom > rect.top ? rect.bottom - rect.top : 1;
    return {rect.left + static_cast<LONG>(nDraw % nWidth),
            rect.top + static_cast<LONG>(nDraw / nWidth % nHeight)};
}

POINT CentreOf(HWND hWnd) {
    const RECT rect = ScreenRect(hWnd);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::string Located(const char* pszWhat, POINT point) {
    char szText[64];
    std::snprintf(szText, sizeof szText, "%s (%ld, %ld)", pszWhat, point.x, point.y);
    return szText;
}

std::string Named(HWND hWnd) {
    return remote::Describe(hWnd) + " id " + std::to_string(remote::IdOf(hWnd));
}

// Posts to a window of the program; false when the window has closed since it was looked up,
// as a box does when a click posted before reaches its button.
bool PostUnlessClosed(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (::PostMessageA(hWnd, nMsg, wParam, lParam)) {
        return true;
    }
    if (!::IsWindow(hWnd)) {
        return false;
    }
    remote::Fail("expected to post to window " + remote::Describe(hWnd) + ", saw error " +
                 std::to_string(::GetLastError()));
}

// The window a click at the point reaches inside the dialog hDlg: the first of its controls in
// z-order there that is shown and does not let the click through, or the dialog itself. Wine asks
// no other process's window where a point hits it, so group boxes and statics are skipped here.
// A disabled control passes the click to the dialog.
HWND ControlAt(HWND hDlg, POINT point) {
    for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        const RECT rect = ScreenRect(hChild);
        if (::IsWindowVisible(hChild) && ::PtInRect(&rect, point) && !IsTransparent(hChild)) {
            return ::IsWindowEnabled(hChild) ? hChild : hDlg;
        }
    }
    return hDlg;
}

// A mouse click at a screen point: it reaches the window the system finds there, unless that
// window's dialog is disabled, as the About and Info boxes leave the main window.
CActionResult ClickAt(const remote::CNonagridSession& session, POINT point) {
    CActionResult result;
    HWND hHit = ::WindowFromPoint(point);
    const HWND hRoot = hHit != nullptr ? ::GetAncestor(hHit, GA_ROOT) : nullptr;
    if (hRoot == nullptr || remote::ProcessOf(hRoot) != session.App().GetId()) {
        result.strWhat = Located("click", point) + " outside the program";
        return result;
    }
    if (!::IsWindowEnabled(hRoot)) {
        result.strWhat = Located("click", point) + " on the disabled " + remote::Describe(hRoot);
        return result;
    }
    hHit = ControlAt(hRoot, point);
    POINT client = point;
    ::ScreenToClient(hHit, &client);
    const LPARAM lPoint = MAKELPARAM(client.x, client.y);
    result.strWhat = Located("click", point) + " on " + Named(hHit);
    if (!PostUnlessClosed(hHit, WM_LBUTTONDOWN, MK_LBUTTON, lPoint) ||
        !PostUnlessClosed(hHit, WM_LBUTTONUP, 0, lPoint)) {
        result.strWhat += ", closed meanwhile";
        return result;
    }
    if (hRoot == session.Main().GetHwnd()) {
        result.boxes = BoxesOpenedBy(remote::IdOf(hHit));
        result.bStartsSolve = remote::IdOf(hHit) == remote::IDC_SOLVE;
    }
    return result;
}

// A click anywhere in one of the program's windows, most often the one in front (drawn by nA): at
// a random point (nC) of the window or of one of its controls (nB), and in a box as often on one
// of its buttons.
CActionResult ClickSomewhere(const CAction& action) {
    const remote::CNonagridSession& session = action.session;
    const std::vector<HWND> windows = session.App().TopWindows();
    if (windows.empty()) {
        return {"click with no window shown"};
    }
    const HWND hWindow =
        action.nA % 100 < 85 ? windows.front() : windows[action.nA / 100 % windows.size()];
    const bool bMain = hWindow == session.Main().GetHwnd();
    std::vector<HWND> controls =
        bMain ? session.Main().Controls() : remote::CRemoteDialog(hWindow).Controls();
    if (!bMain && action.nB % 4 >= 2) {
        std::vector<HWND> buttons;
        std::copy_if(controls.begin(), controls.end(), std::back_inserter(buttons),
                     remote::IsPushButton);
        controls.swap(buttons);
    }
    const HWND hArea = action.nB % 4 == 0 || controls.empty()
                           ? hWindow
                           : controls[action.nB / 4 % controls.size()];
    return ClickAt(session, PointIn(ScreenRect(hArea), action.nC));
}

CActionResult ClickControl(const remote::CNonagridSession& session, int nId) {
    return ClickAt(session, CentreOf(session.Main().Item(nId)));
}

// What only the main window offers needs it enabled, as a user's mouse does: false, with the
// result saying so, when it is not.
bool MainTakes(const CAction& action, CActionResult& result) {
    if (::IsWindowEnabled(action.session.Main().GetHwnd())) {
        return true;
    }
    result.strWhat += " skipped: main window disabled";
    return false;
}

UINT KeyOf(std::uint32_t nKind, std::uint32_t nWhich) {
    switch (nKind % 8) {
    case 0:
    case 1:
        return '0' + nWhich % 10;
    case 2:
        return 'A' + nWhich % 26;
    case 3:
        return VK_TAB;
    case 4:
        return VK_SPACE;
    case 5:
        return nWhich % 2 == 0 ? VK_BACK : VK_DELETE;
    case 6:
        return VK_RETURN;
    default:
        return VK_ESCAPE;
    }
}

struct CKeyName {
    UINT nKey;
    const char* pszName;
};

const CKeyName KEY_NAMES[] = {{VK_TAB, "Tab"},       {VK_SPACE, "Space"},  {VK_BACK, "Backspace"},
                              {VK_DELETE, "Delete"}, {VK_RETURN, "Enter"}, {VK_ESCAPE, "Escape"}};

// A digit's or letter's key by its character, the others by their names.
std::string KeyName(UINT nKey) {
    for (const CKeyName& name : KEY_NAMES) {
        if (name.nKey == nKey) {
            return name.pszName;
        }
    }
    return std::string(1, static_cast<char>(nKey));
}

bool IsTooLongToTypeInto(HWND hControl) {
    return remote::IsClass(hControl, "Edit") &&
           remote::SendTimed(hControl, WM_GETTEXTLENGTH) > TYPING_LIMIT_CHARS;
}

bool Inserts(UINT nKey) {
    return nKey == VK_SPACE || (nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'Z');
}

// The focused control of the program, or the window in front when nothing has the focus.
HWND KeyTarget(const remote::CNonagridSession& session, const std::vector<HWND>& windows) {
    const HWND hFocus = session.Main().Focus();
    if (hFocus != nullptr) {
        return hFocus;
    }
    return windows.empty() ? session.Main().GetHwnd() : windows.front();
}

// A key press (drawn by nA and nB) reaches the control with the focus, through the modal loop of
// the box in front; nC keeps an Enter or Escape for the main window one time in nExitRarity.
CActionResult PressKey(const CAction& action) {
    const remote::CNonagridSession& session = action.session;
    UINT nKey = KeyOf(action.nA, action.nB);
    const HWND hMain = session.Main().GetHwnd();
    std::vector<HWND> windows = session.App().TopWindows();
    HWND hTarget = KeyTarget(session, windows);
    bool bInMain = ::GetAncestor(hTarget, GA_ROOT) == hMain;
    std::string strKey = KeyName(nKey);
    const bool bEnding = nKey == VK_RETURN || nKey == VK_ESCAPE;
    if (bInMain && bEnding && action.nC % action.nExitRarity != 0) {
        strKey = "Tab (for " + KeyName(nKey) + ")";
        nKey = VK_TAB;
    }
    bool bAlone = false;
    if (bInMain && bEnding) {
        // Whether the key ends the program depends on the boxes open: let what was posted
        // before open them first. A box not shown yet counts: its loop already runs, and takes
        // the key. With none, the key comes before any tick that could open one.
        session.Settle();
        windows = session.App().TopWindows();
        hTarget = KeyTarget(session, windows);
        bInMain = ::GetAncestor(hTarget, GA_ROOT) == hMain;
        bAlone = session.Boxes(true).empty();
    }
    CActionResult result;
    const UINT nScanCode = ::MapVirtualKeyA(nKey, MAPVK_VK_TO_VSC);
    result.strWhat = "key " + strKey + " to " + Named(hTarget);
    if (Inserts(nKey) && IsTooLongToTypeInto(hTarget)) {
        result.strWhat += " skipped: its text is long";
        return result;
    }
    if (!PostUnlessClosed(hTarget, WM_KEYDOWN, nKey, static_cast<LPARAM>((nScanCode << 16) | 1)) ||
        !PostUnlessClosed(hTarget, WM_KEYUP, nKey,
                          static_cast<LPARAM>((nScanCode << 16) | 0xC0000001U))) {
        result.strWhat += ", closed meanwhile";
        return result;
    }
    if (!bInMain) {
        return result;
    }
    if ((nKey == VK_RETURN || nKey == VK_SPACE) && remote::IsPushButton(hTarget)) {
        result.boxes = BoxesOpenedBy(remote::IdOf(hTarget));
        result.bStartsSolve = remote::IdOf(hTarget) == remote::IDC_SOLVE;
    }
    // Enter in a cell sends OK to the main dialog. On a push button it clicks the button when
    // the dialog manager has made it the default (Tab does), and otherwise sends OK too (Wine
    // after a click on the button); with a box in front the box's loop does not take it as a
    // dialog key, and the edit box asks the main dialog for its default button.
    result.bMustEnd =
        bAlone && (nKey == VK_ESCAPE || (nKey == VK_RETURN && remote::IsClass(hTarget, "Edit")));
    result.bMayEnd = nKey == VK_RETURN;
    return result;
}

bool PutOnClipboard(const std::string& strText) {
    if (!::OpenClipboard(nullptr)) {
        return false;
    }
    ::EmptyClipboard();
    const HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, strText.size() + 1);
    bool bPut = false;
    if (hText != nullptr) {
        std::memcpy(::GlobalLock(hText), strText.c_str(), strText.size() + 1);
        ::GlobalUnlock(hText);
        bPut = ::SetClipboardData(CF_TEXT, hText) != nullptr;
        if (!bPut) {
            ::GlobalFree(hText);
        }
    }
    ::CloseClipboard();
    return bPut;
}

// A box (drawn by nA) brought in front of the others, as a click on its button in the task bar
// does. Posted, as everything else: the program may be busy.
CActionResult Raise(const CAction& action) {
    const remote::CNonagridSession& session = action.session;
    std::vector<HWND> boxes = session.App().TopWindows();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), session.Main().GetHwnd()), boxes.end());
    if (boxes.empty()) {
        return {"raise with no box open"};
    }
    const HWND hBox = boxes[action.nA % boxes.size()];
    ::SetWindowPos(hBox, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
    return {"raise " + Named(hBox)};
}

// Ctrl+V of a text (drawn by nB and nC) as the edit box with the focus receives it.
CActionResult Paste(const CAction& action) {
    const std::string strText = RandomText(action.nB, action.nC).substr(0, PASTE_CHARS);
    const HWND hFocus = action.session.Main().Focus();
    if (hFocus == nullptr || !remote::IsClass(hFocus, "Edit")) {
        return {"paste " + Shown(strText) + " with no edit box focused"};
    }
    if (IsTooLongToTypeInto(hFocus)) {
        return {"paste " + Shown(strText) + " into " + Named(hFocus) +
                " skipped: its text is long"};
    }
    if (!PutOnClipboard(strText)) {
        return {"paste " + Shown(strText) + " skipped: the clipboard was busy"};
    }
    if (!PostUnlessClosed(hFocus, WM_PASTE, 0, 0)) {
        return {"paste " + Shown(strText) + " into " + Named(hFocus) + ", closed meanwhile"};
    }
    return {"paste " + Shown(strText) + " into " + Named(hFocus)};
}

// Posts the flood's messages (what they are drawn by nA, how many by nB) to the main window; the
// boxes they can open are one each.
CActionResult Flood(const CAction& action) {
    const std::uint32_t nMessages = FLOOD_LEAST + action.nB % FLOOD_SPREAD;
    const bool bTicks = action.nA % 2 == 0;
    const int nId = Pick(FLOOD_CLICKS, action.nA / 2);
    const HWND hMain = action.session.Main().GetHwnd();
    const HWND hButton = action.session.Main().Item(nId);
    CActionResult result;
    result.strWhat = "flood of " + std::to_string(nMessages) +
                     (bTicks ? std::string(" ticks") : " clicks on " + Named(hButton));
    if (!bTicks && !MainTakes(action, result)) {
        return result;
    }
    const WPARAM wParam = bTicks ? TICK_ID : MAKEWPARAM(nId, BN_CLICKED);
    const LPARAM lParam = bTicks ? 0 : reinterpret_cast<LPARAM>(hButton);
    for (std::uint32_t i = 0; i < nMessages; ++i) {
        remote::PostTo(hMain, bTicks ? WM_TIMER : WM_COMMAND, wParam, lParam);
    }
    result.nFlooded = static_cast<int>(nMessages);
    const CBoxCounts each = BoxesOpenedBy(bTicks ? remote::IDC_STEP : nId);
    for (int k = 0; k < BOX_KINDS; ++k) {
        result.boxes[k] = each[k] * static_cast<int>(nMessages);
    }
    result.bStartsSolve = !bTicks && nId == remote::IDC_SOLVE;
    return result;
}

// A text (drawn by nB and nC) put into a cell (nA) at once, as a paste over all of its text would.
CActionResult TypeCellText(const CAction& action) {
    const remote::CRemoteDialog& main = action.session.Main();
    const int nCell = static_cast<int>(action.nA % GRID_CELLS);
    const std::string strText = RandomText(action.nB, action.nC);
    CActionResult result = {"text " + Shown(strText) + " into cell " + std::to_string(nCell)};
    if (!MainTakes(action, result)) {
        return result;
    }
    // Under Wine every cell that holds 60 000 characters adds about 50 ms to each repaint of the
    // dialog, so that twenty of them hold a refresh for over a second: one such cell at a time,
    // the last one written.
    int& nLongCell = action.nLongCell;
    const bool bLong = strText.size() > static_cast<size_t>(TYPING_LIMIT_CHARS);
    if (bLong && nLongCell >= 0 && nLongCell != nCell) {
        main.SetText(remote::IDC_CELL_FIRST + nLongCell, "");
        result.strWhat += ", cell " + std::to_string(nLongCell) + " emptied first";
    }
    if (bLong) {
        nLongCell = nCell;
    } else if (nLongCell == nCell) {
        nLongCell = -1;
    }
    main.SetText(remote::IDC_CELL_FIRST + nCell, strText);
    return result;
}

// One of the test data's grids (drawn by nA) typed into the cells.
CActionResult TypePuzzle(const CAction& action) {
    const char* pszName = Pick(PUZZLES, action.nA);
    CActionResult result = {std::string("puzzle ") + pszName};
    if (MainTakes(action, result)) {
        action.session.Type(support::LoadPuzzle(pszName));
    }
    return result;
}

// A click on a speed (drawn by nA), then on "Solve it!".
CActionResult Solve(const CAction& action) {
    const CActionResult speed = ClickControl(action.session, Pick(SPEEDS, action.nA));
    CActionResult result = ClickControl(action.session, remote::IDC_SOLVE);
    result.strWhat = "speed: " + speed.strWhat + "; solve: " + result.strWhat;
    return result;
}

// The hidden button: no click can reach it, so its command is posted.
CActionResult Step(const CAction& action) {
    CActionResult result = {"Step it"};
    if (MainTakes(action, result)) {
        action.session.Main().Click(remote::IDC_STEP);
        result.boxes = BoxesOpenedBy(remote::IDC_STEP);
    }
    return result;
}

// The About entry of the system menu.
CActionResult About(const CAction& action) {
    CActionResult result = {"About"};
    if (MainTakes(action, result)) {
        action.session.Main().SysCommand(remote::IDM_ABOUTBOX);
        result.boxes[BOX_ABOUT] = 1;
    }
    return result;
}

// A click on the main window's control nId.
template <int nId> CActionResult ClickCommand(const CAction& action) {
    return ClickControl(action.session, nId);
}

using FnAct = CActionResult (*)(const CAction& action);

// A kind of action: its name in the log, how often it is drawn against the others, and what it
// does.
struct CKind {
    const char* pszName;
    std::uint32_t nWeight;
    FnAct pfnAct;
};

// Mostly clicks and keys, as a user's hands give them; the commands often enough that solves run
// at every speed and boxes open and close all the time. A click in the main window brings it in
// front of the message boxes, which have no owner; the user brings them back (Raise). Now and
// then a flood: hundreds of ticks or clicks posted in a row, as a stuck key or a busy moment
// piles them up, so that boxes that open on each of them stack up within one batch.
const CKind KINDS[] = {
    {"click", 40, ClickSomewhere},
    {"key", 25, PressKey},
    {"raise", 6, Raise},
    {"cell text", 12, TypeCellText},
    {"paste", 4, Paste},
    {"puzzle", 3, TypePuzzle},
    {"solve", 6, Solve},
    {"Step it", 3, Step},
    {"Hide/Show", 3, ClickCommand<remote::IDC_HIDE_SOLUTION>},
    {"Clear", 2, ClickCommand<remote::IDC_CLEAR>},
    {"Info", 1, ClickCommand<remote::IDC_INFO>},
    {"About", 1, About},
    {"flood", 2, Flood},
};

const CKind& KindOf(std::uint32_t nDraw) {
    std::uint32_t nTotal = 0;
    for (const CKind& kind : KINDS) {
        nTotal += kind.nWeight;
    }
    std::uint32_t nLeft = nDraw % nTotal;
    for (const CKind& kind : KINDS) {
        if (nLeft < kind.nWeight) {
            return kind;
        }
        nLeft -= kind.nWeight;
    }
    return KINDS[0];
}

} // namespace

CRandomInput::CRandomInput(std::uint32_t nSeed, std::uint32_t nExitRarity)
    : m_random(nSeed), m_nExitRarity(nExitRarity), m_nLongCell(-1) {}

void CRandomInput::Restart() {
    m_nLongCell = -1;
}

CActionResult CRandomInput::Next(const remote::CNonagridSession& session) {
    const std::uint32_t nKind = m_random();
    const std::uint32_t nA = m_random();
    const std::uint32_t nB = m_random();
    const std::uint32_t nC = m_random();
    const std::uint32_t nPauseMs = m_random() % 40;

    const CKind& kind = KindOf(nKind);
    m_strDrawn = kind.pszName;
    const CActionResult result = kind.pfnAct({session, nA, nB, nC, m_nExitRarity, m_nLongCell});
    ::Sleep(nPauseMs);
    return result;
}

} // namespace soak
