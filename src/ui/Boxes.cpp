#include "ui/SolverDlg.h"

namespace {

// Counts one box of the program as open for as long as it runs its message loop.
class CBoxOpen {
public:
    explicit CBoxOpen(std::int32_t& nBoxesOpen) : m_nBoxesOpen(nBoxesOpen) { ++m_nBoxesOpen; }
    ~CBoxOpen() { --m_nBoxesOpen; }
    CBoxOpen(const CBoxOpen&) = delete;
    CBoxOpen& operator=(const CBoxOpen&) = delete;

private:
    std::int32_t& m_nBoxesOpen;
};

} // namespace

int CSolverDlg::HasRoomForBox() const {
    return m_nBoxesOpen < MAX_OPEN_BOXES ? 1 : 0;
}

int CSolverDlg::ShowMessage(const char* pszText, UINT nType) {
    const CBoxOpen open(m_nBoxesOpen);
    // No owner: the dialog stays usable, and a running solve keeps stepping, while it is open.
    return ::MessageBoxA(nullptr, pszText, "Nonagrid", nType);
}

void CSolverDlg::RunBox(CDialog& box) {
    if (!HasRoomForBox()) {
        return;
    }
    const CBoxOpen open(m_nBoxesOpen);
    box.DoModal();
}
