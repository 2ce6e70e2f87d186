// A dialog box from a template in the application's resources, run modally.
#pragma once

#include "framework/ChildPool.h"
#include "framework/Gdi.h"
#include "framework/Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the box in Windows' own modal loop and returns its EndDialog result (-1 if it could
    // not be created). Its owner, which Windows disables meanwhile, is the parent window, or
    // without one the application's main window unless that is this dialog.
    virtual INT_PTR DoModal();
    // Centres the box over its owner, or on the screen without one; TRUE lets the dialog
    // manager set the focus.
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK); the box stays open if the exchange fails.
    virtual void OnOK();
    virtual void OnCancel(); // EndDialog(IDCANCEL)

    // The colours and brush the dialog manager would give.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void EndDialog(int nResult);

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    HWND GetModalOwner() const;
    void CentreOverOwner();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    CChildPool m_children;
};
