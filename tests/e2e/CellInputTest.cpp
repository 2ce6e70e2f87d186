// What a cell takes: from a paste no more than it can show, answering at once; from a program
// that sets its text, all of it.
#include "tests/e2e/SolvingTest.h"

#include <cstring>

namespace e2e {

namespace {

// Text on the clipboard for as long as this object lives. The clipboard takes data only from an
// owner window, so this has one of its own.
class CClipboardText {
public:
    explicit CClipboardText(const std::string& strText)
        : m_hOwner(::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                     nullptr)) {
        if (m_hOwner == nullptr || !::OpenClipboard(m_hOwner)) {
            Fail("expected to open the clipboard, saw error " + std::to_string(::GetLastError()));
        }
        ::EmptyClipboard();
        const HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, strText.size() + 1);
        std::memcpy(::GlobalLock(hText), strText.c_str(), strText.size() + 1);
        ::GlobalUnlock(hText);
        const bool bSet = ::SetClipboardData(CF_TEXT, hText) != nullptr;
        ::CloseClipboard();
        if (!bSet) {
            Fail("expected to put text on the clipboard, saw error " +
                 std::to_string(::GetLastError()));
        }
    }
    ~CClipboardText() { ::DestroyWindow(m_hOwner); }
    CClipboardText(const CClipboardText&) = delete;
    CClipboardText& operator=(const CClipboardText&) = delete;

private:
    HWND m_hOwner;
};

std::string Digits(size_t nLength) {
    std::string strDigits;
    while (strDigits.size() < nLength) {
        strDigits += "1234567890";
    }
    return strDigits.substr(0, nLength);
}

} // namespace

using CellInput = CSolvingTest;

// Under Wine a paste into a box that cannot scroll drops what does not fit one character at a
// time, measuring the whole text again each time: 30 000 digits held the program for minutes.
TEST_F(CellInput, APasteOfThirtyThousandDigitsAnswersWithinASecond) {
    const std::string strPasted = Digits(30000);
    const CClipboardText clipboard(strPasted);
    const HWND hCell = Session().Cell(40);

    const DWORD dwStart = ::GetTickCount();
    SendTimed(hCell, WM_PASTE);
    const DWORD dwElapsed = ::GetTickCount() - dwStart;

    EXPECT_LT(dwElapsed, 1000u);
    // The cell shows about three digits: what it keeps is the start of the paste, no more.
    const std::string strKept = TextOf(hCell);
    EXPECT_FALSE(strKept.empty());
    EXPECT_LE(strKept.size(), 10u) << Quote(strKept);
    EXPECT_EQ(strPasted.substr(0, strKept.size()), strKept);
}

// The remote and the tests set the cells' texts through WM_SETTEXT, which no bound on typing
// and pasting cuts: the reading sees the text whole, and its message names the cell.
TEST_F(CellInput, ALongTextSetByAProgramKeepsItsLengthAndItsMessage) {
    const std::string strText = "12" + std::string(2998, 'x');
    CellTexts typed = TextsOf(Puzzle("easy"));
    typed[8 * GRID_SIDE + 2] = strText;
    Session().Type(typed);
    EXPECT_EQ(strText.size(), TextOf(Session().Cell(8 * GRID_SIDE + 2)).size());

    Session().Click(IDC_SOLVE);
    EXPECT_EQ(Quote("ERROR - Cells must have values between 1 and 9\n in Cell [8] [2]"),
              Quote(Session().WaitForMessage().strText));
}

} // namespace e2e
