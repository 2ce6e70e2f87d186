// Dialog data exchange: copying member values to a dialog's controls and back.
#pragma once

#include "framework/Platform.h"

class CWnd;

// One exchange, made by CWnd::UpdateData for DoDataExchange.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // Marks the exchange failed: UpdateData then returns FALSE.
    void Fail();

    BOOL m_bSaveAndValidate; // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    BOOL m_bFailed;
};

// The radio group that starts at button nIDC and runs to the next control with WS_GROUP.
// Saving stores the index of the checked radio button among the group's radio buttons, -1 when
// none is checked; loading checks button number value and clears the others (all for -1).
// A missing button nIDC fails the exchange.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
