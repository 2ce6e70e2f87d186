// What another process's resources look like from outside, with what Wine answers.
#pragma once

#include <windows.h>

#include <string>

namespace winebench {

struct CResourceReading {
    DWORD dwGuiGdi;     // GetGuiResources(GR_GDIOBJECTS); Wine 8 answers 0 for every process
    DWORD dwGuiUser;    // GetGuiResources(GR_USEROBJECTS); likewise
    int nGdiHandles;    // entries in use in the process's GDI handle table, or -1 (unreadable)
    int nWindows;       // its top-level windows, shown or hidden, with all their descendants
    int nThreads;       // its threads
    DWORD dwHandles;    // GetProcessHandleCount; Wine 8 answers 0 for another process
    SIZE_T nPrivateKiB; // committed private memory
    SIZE_T nWorkingKiB; // resident memory
};

class CProcessResources {
public:
    // Opens the process for querying and reading its memory; fails if it cannot.
    explicit CProcessResources(DWORD dwProcessId);
    ~CProcessResources();
    CProcessResources(const CProcessResources&) = delete;
    CProcessResources& operator=(const CProcessResources&) = delete;

    CResourceReading Read() const;

private:
    DWORD m_dwProcessId;
    HANDLE m_hProcess;
};

// Whether this Wine's GDI handle table has the layout that CResourceReading::nGdiHandles reads:
// checked on this very process, whose count must rise by exactly the brushes it creates and fall
// back when they are deleted. strSeen says what the check saw.
bool CanCountGdiHandles(std::string& strSeen);

} // namespace winebench
