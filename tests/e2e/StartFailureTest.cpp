// Nonagrid.exe whose main window cannot be created: it says so in a box of its own and ends with
// exit code 1, rather than ending unseen.
#include "remote/AppProcess.h"
#include "remote/NonagridWindows.h"
#include "remote/Window.h"
#include "tests/e2e/NonagridTest.h"

namespace e2e {

namespace {

// Nonagrid.exe started with refuse_progress_bar.dll's hook on its one thread, put there before
// the thread runs; ended with this object if it still runs.
class CRefusedStart {
public:
    CRefusedStart() : m_hDll(::LoadLibraryA(NONAGRID_REFUSAL_DLL)), m_hHook(nullptr), m_process{} {
        // Through void*: GetProcAddress names no signature of its own.
        const auto pfnHook = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(::GetProcAddress(m_hDll, "RefuseProgressBar")));
        if (pfnHook == nullptr) {
            Fail("expected the hook in " + Quote(NONAGRID_REFUSAL_DLL) + ", saw error " +
                 std::to_string(::GetLastError()));
        }
        std::string strCommandLine = "\"" + ExePath() + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        if (!::CreateProcessA(ExePath().c_str(), &strCommandLine[0], nullptr, nullptr, FALSE,
                              CREATE_SUSPENDED, nullptr, nullptr, &startup, &m_process)) {
            Fail("expected to start " + Quote(ExePath()) + ", saw error " +
                 std::to_string(::GetLastError()));
        }
        m_hHook = ::SetWindowsHookExA(WH_CBT, pfnHook, m_hDll, m_process.dwThreadId);
        const DWORD dwError = ::GetLastError();
        ::ResumeThread(m_process.hThread);
        if (m_hHook == nullptr) {
            Fail("expected a hook on the program's thread, saw error " + std::to_string(dwError));
        }
    }
    ~CRefusedStart() {
        ::TerminateProcess(m_process.hProcess, 1); // a process that has ended is left as it is
        ::WaitForSingleObject(m_process.hProcess, TIMEOUT_MS);
        ::UnhookWindowsHookEx(m_hHook);
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
        ::FreeLibrary(m_hDll);
    }
    CRefusedStart(const CRefusedStart&) = delete;
    CRefusedStart& operator=(const CRefusedStart&) = delete;

    DWORD GetId() const { return m_process.dwProcessId; }

private:
    HMODULE m_hDll;
    HHOOK m_hHook;
    PROCESS_INFORMATION m_process;
};

} // namespace

TEST(StartFailure, WithoutItsMainWindowTheProgramSaysSoAndExitsOne) {
    const CRefusedStart start;
    const CAppProcess app(start.GetId());

    // The main window has the same caption: found here, it would have no such text.
    const CMessageSeen message =
        ReadMessageBox(app.WaitForDialog(MAIN_CAPTION, nullptr, START_TIMEOUT_MS));
    EXPECT_EQ(Quote("The Nonagrid window could not be opened."), Quote(message.strText));
    EXPECT_TRUE(message.bIcon) << "an error shows the error icon";
    EXPECT_EQ(std::vector<HWND>{message.hBox}, app.TopWindows()) << app.DescribeWindows();

    PostTo(message.hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    EXPECT_EQ(1u, app.WaitForExit());
}

} // namespace e2e
