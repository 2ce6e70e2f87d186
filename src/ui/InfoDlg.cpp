#include "ui/InfoDlg.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CInfoDlg, CDialog)
END_MESSAGE_MAP()

CInfoDlg::CInfoDlg(CWnd* pParent) : CDialog(IDD_INFO, pParent) {}

CInfoDlg::~CInfoDlg() {}

void CInfoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}
