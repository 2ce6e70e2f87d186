#include "tests/e2e/RemoteRun.h"

#include "cli-common/WideText.h"
#include "remote/Wait.h"
#include "remote/Window.h"

#include <vector>

namespace e2e {

using remote::Fail;
using remote::START_TIMEOUT_MS;

namespace {

// nonagrid-remote starts a Wine process of its own and may wait for a solve at "Fast".
constexpr DWORD REMOTE_TIMEOUT_MS = START_TIMEOUT_MS + 10000;

std::string Quoted(const std::string& strArgument) {
    std::string strQuoted = "\"";
    for (const char ch : strArgument) {
        strQuoted += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    }
    return strQuoted + "\"";
}

// A pipe whose write end the child inherits.
struct CPipe {
    HANDLE hRead = nullptr;
    HANDLE hWrite = nullptr;

    CPipe() {
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        // Large enough that the child never waits for the reader: it prints a few lines.
        if (!::CreatePipe(&hRead, &hWrite, &inherit, 1 << 16)) {
            Fail("expected a pipe, saw error " + std::to_string(::GetLastError()));
        }
        ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    }
    ~CPipe() {
        CloseReadEnd();
        CloseWriteEnd();
    }
    void CloseReadEnd() {
        if (hRead != nullptr) {
            ::CloseHandle(hRead);
            hRead = nullptr;
        }
    }
    void CloseWriteEnd() {
        if (hWrite != nullptr) {
            ::CloseHandle(hWrite);
            hWrite = nullptr;
        }
    }
    std::string ReadAll() {
        CloseWriteEnd();
        std::string strText;
        if (hRead == nullptr) {
            return strText;
        }
        char szChunk[4096];
        DWORD dwRead = 0;
        while (::ReadFile(hRead, szChunk, sizeof szChunk, &dwRead, nullptr) && dwRead > 0) {
            strText.append(szChunk, dwRead);
        }
        // A console program writes "\n" as "\r\n".
        std::string strPlain;
        for (const char ch : strText) {
            if (ch != '\r') {
                strPlain += ch;
            }
        }
        return strPlain;
    }
};

// The full device of the Unix side, opened for the child to inherit.
HANDLE OpenFullDevice() {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const HANDLE hFull =
        ::CreateFileW(L"Z:\\dev\\full", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFull == INVALID_HANDLE_VALUE) {
        Fail("expected to open Z:\\dev\\full, saw error " + std::to_string(::GetLastError()));
    }
    return hFull;
}

} // namespace

struct CRemoteProcess::CPipes {
    CPipe out;
    CPipe err;
};

CRemoteProcess::CRemoteProcess(const std::vector<std::string>& args, StdOut nOut)
    : m_pPipes(std::make_unique<CPipes>()),
      m_process{},
      m_strCommandLine(Quoted(NONAGRID_REMOTE_EXE)) {
    for (const std::string& strArgument : args) {
        m_strCommandLine += " " + Quoted(strArgument);
    }
    std::wstring strWide = cli_common::Widen(m_strCommandLine);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = m_pPipes->out.hWrite;
    startup.hStdError = m_pPipes->err.hWrite;
    HANDLE hFull = nullptr;
    switch (nOut) {
    case StdOut::Pipe:
        break;
    case StdOut::FullDevice:
        hFull = OpenFullDevice();
        startup.hStdOutput = hFull;
        break;
    case StdOut::Closed:
        startup.hStdOutput = nullptr;
        break;
    case StdOut::PipeWithoutReader:
        m_pPipes->out.CloseReadEnd();
        break;
    }
    const BOOL bStarted =
        ::CreateProcessW(cli_common::Widen(NONAGRID_REMOTE_EXE).c_str(), &strWide[0], nullptr,
                         nullptr, TRUE, 0, nullptr, nullptr, &startup, &m_process);
    const DWORD dwError = ::GetLastError();
    if (hFull != nullptr) {
        ::CloseHandle(hFull);
    }
    if (!bStarted) {
        Fail("expected to start " + m_strCommandLine + ", saw error " + std::to_string(dwError));
    }
    ::CloseHandle(m_process.hThread);
    // Only the child writes to the pipes now, so that reading them ends when it does.
    m_pPipes->out.CloseWriteEnd();
    m_pPipes->err.CloseWriteEnd();
}

CRemoteProcess::~CRemoteProcess() {
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(m_process.hProcess, 1);
    }
    ::CloseHandle(m_process.hProcess);
}

CRemoteRun CRemoteProcess::Finish() {
    const DWORD dwWait = ::WaitForSingleObject(m_process.hProcess, REMOTE_TIMEOUT_MS);
    if (dwWait != WAIT_OBJECT_0) {
        Fail("expected " + m_strCommandLine + " to end within " +
             std::to_string(REMOTE_TIMEOUT_MS) + " ms, saw it running");
    }
    DWORD dwExitCode = 0;
    ::GetExitCodeProcess(m_process.hProcess, &dwExitCode);
    return {dwExitCode, m_pPipes->out.ReadAll(), m_pPipes->err.ReadAll()};
}

CRemoteRun RunRemote(const std::vector<std::string>& args, StdOut nOut) {
    return CRemoteProcess(args, nOut).Finish();
}

std::string Describe(const CRemoteRun& run) {
    return "exit code " + std::to_string(run.dwExitCode) + ", out " + remote::Quote(run.strOut) +
           ", err " + remote::Quote(run.strErr);
}

} // namespace e2e
