#pragma once

#include "framework/Framework.h"

// The About box, opened from the system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    virtual ~CAboutDlg();

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* pDX) override;
};
