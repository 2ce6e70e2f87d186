#include "app/SolverApp.h"

#include "ui/SolverDlg.h"

BEGIN_MESSAGE_MAP(CSolverApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CSolverApp theApp;

CSolverApp::CSolverApp() {}

CSolverApp::~CSolverApp() {}

BOOL CSolverApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();

    CSolverDlg dlg;
    m_pMainWnd = &dlg;
    if (dlg.DoModal() == -1) {
        // Without its window the program can do nothing; it says so instead of ending unseen.
        dlg.ShowMessage("The Nonagrid window could not be opened.", MB_ICONERROR);
        m_nExitCode = 1;
    }
    // No message loop of our own: the program ends with its dialog.
    return FALSE;
}
