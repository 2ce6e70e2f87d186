// Dialogs that the framework tests run: a scripted base with a watchdog, and a probe whose
// handlers write what they were called with into the call log.
#pragma once

#include "framework/Framework.h"

#include <functional>
#include <string>

// What the handlers were called with, "name args;" per call, in order.
std::string& Calls();
// Returns the log and empties it.
std::string TakeCalls();

// A dialog that runs a test script once it is initialised and then stays in its modal loop
// until something ends it; if nothing does, the watchdog ends it with TIMED_OUT.
class CScriptDlg : public CDialog {
public:
    static constexpr INT_PTR TIMED_OUT = 0x7E57;

    explicit CScriptDlg(UINT nIDTemplate, CWnd* pParent = nullptr);

    // Runs the dialog modally with the script; returns the DoModal result.
    INT_PTR RunModal(std::function<void()> script);
    // Runs the script inside the dialog and ends it right afterwards; a failure of the test if
    // the dialog ends otherwise.
    void RunInside(std::function<void()> script);

    // Called for every timer tick but the watchdog's.
    std::function<void(UINT_PTR)> m_onTimer;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnButtonA();
    void OnButtonB();

    DECLARE_MESSAGE_MAP()

private:
    std::function<void()> m_script;
};

// A base that is not a window: handlers may live here too.
class CSecondBase {
public:
    static constexpr int TAG = 4242;

    CSecondBase();
    virtual ~CSecondBase();

    void OnSecondBase();

private:
    int m_nTag;
};

class CProbeDlg : public CScriptDlg, public CSecondBase {
public:
    CProbeDlg();

    void DoDataExchange(CDataExchange* pDX) override;

    int m_nRadio;
    int m_nRadioID;        // the first button of the exchanged group
    HBRUSH m_hbrReply;     // what OnCtlColor returns; null: the dialog's default
    HCURSOR m_hDragCursor; // what OnQueryDragIcon returns
    CWnd* m_pColourWnd;    // the window OnCtlColor was last called for

protected:
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnButtonB();
    void OnKillFocusFirst();
    void OnSetFocusEdit(UINT nID);

    DECLARE_MESSAGE_MAP()
};

// An application object with commands of its own.
class CTestApp : public CWinApp {
public:
    CTestApp();

protected:
    void OnAppCommand();
    void OnAppButtonA();

    DECLARE_MESSAGE_MAP()
};
