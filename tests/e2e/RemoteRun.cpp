#include "RemoteRun.h"

#include "remote/Wait.h"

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
        ::CloseHandle(hRead);
        if (hWrite != nullptr) {
            ::CloseHandle(hWrite);
        }
    }
    std::string ReadAll() {
        ::CloseHandle(hWrite);
        hWrite = nullptr;
        std::string strText;
        char szChunk[4096];
        DWORD dwRead = 0;
        while (::ReadFile(hRead, szChunk, sizeof szChunk, &dwRead, nullptr) && dwRead > 0) {
            strText.append(szChunk, dwRead);
        }
        // The C runtime of a console program writes "\n" as "\r\n".
        std::string strPlain;
        for (const char ch : strText) {
            if (ch != '\r') {
                strPlain += ch;
            }
        }
        return strPlain;
    }
};

} // namespace

CRemoteRun RunRemote(std::initializer_list<std::string> args) {
    std::string strCommandLine = Quoted(NONAGRID_REMOTE_EXE);
    for (const std::string& strArgument : args) {
        strCommandLine += " " + Quoted(strArgument);
    }
    CPipe out, err;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out.hWrite;
    startup.hStdError = err.hWrite;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(NONAGRID_REMOTE_EXE, &strCommandLine[0], nullptr, nullptr, TRUE, 0,
                          nullptr, nullptr, &startup, &process)) {
        Fail("expected to start " + strCommandLine + ", saw error " +
             std::to_string(::GetLastError()));
    }
    ::CloseHandle(process.hThread);
    const DWORD dwWait = ::WaitForSingleObject(process.hProcess, REMOTE_TIMEOUT_MS);
    DWORD dwExitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &dwExitCode);
    if (dwWait != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
    }
    ::CloseHandle(process.hProcess);
    if (dwWait != WAIT_OBJECT_0) {
        Fail("expected " + strCommandLine + " to end within " + std::to_string(REMOTE_TIMEOUT_MS) +
             " ms, saw it running");
    }
    return {dwExitCode, out.ReadAll(), err.ReadAll()};
}

} // namespace e2e
