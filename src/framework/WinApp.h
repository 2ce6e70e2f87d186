// The application object: the one object the program's entry point (WinMain) starts.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/Wnd.h"

#define ID_HELP 0xE146

class CWinApp : public CCmdTarget {
public:
    // Registers this object as the application (there is one). Without a name the module's
    // file name without folder and extension is used.
    explicit CWinApp(LPCSTR pszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance(); // TRUE: run the message loop
    virtual int ExitInstance();  // the process's exit code: m_nExitCode
    // Runs the thread's message loop until WM_QUIT, which the framework posts when the main
    // window is destroyed; returns the quit code.
    int Run();
    BOOL IsRunning() const;

    // Windows has drawn controls in 3-D itself since Windows 95: nothing to do, TRUE.
    BOOL Enable3dControls();
    // The program has no help file to open; asking for help only beeps.
    void OnHelp();
    // The icon resource nIDResource of the application, at the standard icon size.
    HICON LoadIcon(UINT nIDResource) const;

    CWnd* m_pMainWnd;
    HINSTANCE m_hInstance;
    LPCSTR m_pszAppName;
    int m_nExitCode; // 0 unless the application found it cannot run

    DECLARE_MESSAGE_MAP()

private:
    char m_szModuleName[MAX_PATH];
    BOOL m_bRunning;
};

CWinApp* AfxGetApp(); // null before the application object exists
// The application's module; without an application object, the program's own module.
HINSTANCE AfxGetInstanceHandle();
// Our dialogs host only standard Windows controls, no ActiveX controls: nothing to set up.
void AfxEnableControlContainer();
