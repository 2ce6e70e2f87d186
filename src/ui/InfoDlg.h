#pragma once

#include "framework/Framework.h"

// The Info box: what the program does and how to use it.
class CInfoDlg : public CDialog {
public:
    explicit CInfoDlg(CWnd* pParent = nullptr);
    virtual ~CInfoDlg();

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* pDX) override;
};
