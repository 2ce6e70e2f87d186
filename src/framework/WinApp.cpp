#include "framework/WinApp.h"

#include <cstring>

namespace {

CWinApp* g_pApp = nullptr;

// The module's file name without its folder and extension.
void GetModuleBaseName(HINSTANCE hInstance, char (&szName)[MAX_PATH]) {
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(hInstance, szPath, MAX_PATH);
    const char* pszBase = szPath;
    for (const char* p = szPath; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') {
            pszBase = p + 1;
        }
    }
    std::strcpy(szName, pszBase);
    char* pszDot = std::strrchr(szName, '.');
    if (pszDot != nullptr) {
        *pszDot = '\0';
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR pszAppName)
    : m_pMainWnd(nullptr),
      m_hInstance(::GetModuleHandleA(nullptr)),
      m_pszAppName(pszAppName),
      m_nExitCode(0),
      m_szModuleName(),
      m_bRunning(FALSE) {
    if (m_pszAppName == nullptr) {
        GetModuleBaseName(m_hInstance, m_szModuleName);
        m_pszAppName = m_szModuleName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return m_nExitCode;
}

int CWinApp::Run() {
    m_bRunning = TRUE;
    MSG msg = {};
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    m_bRunning = FALSE;
    return static_cast<int>(msg.wParam);
}

BOOL CWinApp::IsRunning() const {
    return m_bRunning;
}

BOOL CWinApp::Enable3dControls() {
    return TRUE;
}

void CWinApp::OnHelp() {
    ::MessageBeep(MB_OK);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(m_hInstance, MAKEINTRESOURCEA(nIDResource));
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

HINSTANCE AfxGetInstanceHandle() {
    return g_pApp != nullptr ? g_pApp->m_hInstance : ::GetModuleHandleA(nullptr);
}

void AfxEnableControlContainer() {}

// The program's entry point. It lives in this file because every program that has an
// application object links this file; a WinMain alone in a library would never be linked.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_PROGRESS_CLASS;
    ::InitCommonControlsEx(&controls);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) {
        return 1;
    }
    pApp->m_hInstance = hInstance;
    if (pApp->InitInstance()) {
        pApp->Run();
    }
    return pApp->ExitInstance();
}
