#include "testkit/wine-driver/ProcessResources.h"

#include "remote/Wait.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <vector>

namespace winebench {

namespace {

// Wine keeps each process's GDI objects in a table of its own, which the PEB points to where
// 32-bit Windows keeps GdiSharedHandleTable. Each of its 65536 entries is 24 bytes; byte 14 holds
// the object's kind, which freeing the entry clears (the type byte stays, for the next handle's
// generation, and the address becomes a link of the free list).
constexpr SIZE_T PEB_GDI_TABLE_OFFSET = 0x94;
constexpr int GDI_TABLE_ENTRIES = 0x10000;
constexpr SIZE_T GDI_ENTRY_BYTES = 24;
constexpr SIZE_T GDI_ENTRY_KIND_OFFSET = 14;

int CountGdiHandles(HANDLE hProcess) {
    PROCESS_BASIC_INFORMATION basic = {};
    ULONG nLength = 0;
    if (::NtQueryInformationProcess(hProcess, ProcessBasicInformation, &basic, sizeof basic,
                                    &nLength) != 0) {
        return -1;
    }
    DWORD dwTable = 0;
    SIZE_T nRead = 0;
    if (!::ReadProcessMemory(hProcess,
                             static_cast<const char*>(static_cast<void*>(basic.PebBaseAddress)) +
                                 PEB_GDI_TABLE_OFFSET,
                             &dwTable, sizeof dwTable, &nRead) ||
        dwTable == 0) {
        return -1;
    }
    std::vector<unsigned char> table(GDI_TABLE_ENTRIES * GDI_ENTRY_BYTES);
    if (!::ReadProcessMemory(hProcess,
                             reinterpret_cast<const void*>(static_cast<ULONG_PTR>(dwTable)),
                             table.data(), table.size(), &nRead)) {
        return -1;
    }
    int nUsed = 0;
    for (int i = 0; i < GDI_TABLE_ENTRIES; ++i) {
        nUsed += table[i * GDI_ENTRY_BYTES + GDI_ENTRY_KIND_OFFSET] != 0 ? 1 : 0;
    }
    return nUsed;
}

struct CWindowCount {
    DWORD dwProcessId;
    int nWindows;
};

BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
    ++reinterpret_cast<CWindowCount*>(lParam)->nWindows;
    return TRUE;
}

BOOL CALLBACK CountIfOfProcess(HWND hWnd, LPARAM lParam) {
    auto* pCount = reinterpret_cast<CWindowCount*>(lParam);
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId == pCount->dwProcessId) {
        ++pCount->nWindows;
        ::EnumChildWindows(hWnd, CountChild, lParam);
    }
    return TRUE;
}

int CountWindows(DWORD dwProcessId) {
    CWindowCount count = {dwProcessId, 0};
    ::EnumWindows(CountIfOfProcess, reinterpret_cast<LPARAM>(&count));
    return count.nWindows;
}

int CountThreads(DWORD dwProcessId) {
    const HANDLE hSnapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE) {
        return -1;
    }
    int nThreads = 0;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL bMore = ::Thread32First(hSnapshot, &entry); bMore;
         bMore = ::Thread32Next(hSnapshot, &entry)) {
        nThreads += entry.th32OwnerProcessID == dwProcessId ? 1 : 0;
    }
    ::CloseHandle(hSnapshot);
    return nThreads;
}

} // namespace

CProcessResources::CProcessResources(DWORD dwProcessId)
    : m_dwProcessId(dwProcessId),
      m_hProcess(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, dwProcessId)) {
    if (m_hProcess == nullptr) {
        remote::Fail("expected to open process " + std::to_string(dwProcessId) +
                     " for reading, saw error " + std::to_string(::GetLastError()));
    }
}

CProcessResources::~CProcessResources() {
    ::CloseHandle(m_hProcess);
}

CResourceReading CProcessResources::Read() const {
    CResourceReading reading = {};
    reading.dwGuiGdi = ::GetGuiResources(m_hProcess, GR_GDIOBJECTS);
    reading.dwGuiUser = ::GetGuiResources(m_hProcess, GR_USEROBJECTS);
    reading.nGdiHandles = CountGdiHandles(m_hProcess);
    reading.nWindows = CountWindows(m_dwProcessId);
    reading.nThreads = CountThreads(m_dwProcessId);
    ::GetProcessHandleCount(m_hProcess, &reading.dwHandles);
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    if (::GetProcessMemoryInfo(m_hProcess, &memory, sizeof memory)) {
        // Wine leaves PrivateUsage at 0; PagefileUsage is the same commit charge.
        reading.nPrivateKiB = memory.PagefileUsage / 1024;
        reading.nWorkingKiB = memory.WorkingSetSize / 1024;
    }
    return reading;
}

bool CanCountGdiHandles(std::string& strSeen) {
    const int BRUSHES = 50;
    const HANDLE hSelf = ::GetCurrentProcess();
    const int nBefore = CountGdiHandles(hSelf);
    HBRUSH brushes[BRUSHES];
    for (int i = 0; i < BRUSHES; ++i) {
        brushes[i] = ::CreateSolidBrush(RGB(i, 0, 0));
    }
    const int nWith = CountGdiHandles(hSelf);
    for (HBRUSH hBrush : brushes) {
        ::DeleteObject(hBrush);
    }
    const int nAfter = CountGdiHandles(hSelf);
    strSeen = "this process's table read " + std::to_string(nBefore) + ", then " +
              std::to_string(nWith) + " with " + std::to_string(BRUSHES) + " brushes, then " +
              std::to_string(nAfter) + " without them";
    return nBefore >= 0 && nWith == nBefore + BRUSHES && nAfter == nBefore;
}

} // namespace winebench
