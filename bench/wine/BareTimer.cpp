// bare_timer.exe INTERVAL_MS TICKS
// The pace the system's timer sets by itself: a dialog of its own, with nothing in it, runs one
// SetTimer at INTERVAL_MS and stamps each WM_TIMER with the performance counter until TICKS have
// arrived. Prints one line, e.g.
//   bare_timer interval_ms=10 ticks=489 first_tick_ms=10.4 span_ms=4911.0 ticks_per_s=99.37
// where ticks_per_s = (TICKS - 1) / (time of the last tick - time of the first), the same measure
// that pace_bench takes of Nonagrid.exe.
#include "testkit/wine-driver/Timing.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT_PTR TIMER_ID = 1;

struct CTickLog {
    UINT nIntervalMs;
    int nWanted;
    int nSeen;
    double dStartMs;
    double dFirstMs;
    double dLastMs;
};

// An empty, visible dialog: DLGTEMPLATE with no menu, the default class, a caption and no
// controls, each of the three strings a UTF-16 array. Templates start on a DWORD boundary.
struct alignas(DWORD) CEmptyTemplate {
    DLGTEMPLATE header;
    WORD nMenu;
    WORD nClass;
    wchar_t szCaption[11];
};

INT_PTR CALLBACK TimerDlgProc(HWND hDlg, UINT nMsg, WPARAM, LPARAM lParam) {
    auto* pLog = reinterpret_cast<CTickLog*>(::GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (nMsg) {
    case WM_INITDIALOG:
        pLog = reinterpret_cast<CTickLog*>(lParam);
        ::SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        pLog->dStartMs = winebench::NowMs();
        ::SetTimer(hDlg, TIMER_ID, pLog->nIntervalMs, nullptr);
        return TRUE;
    case WM_TIMER:
        pLog->dLastMs = winebench::NowMs();
        if (pLog->nSeen++ == 0) {
            pLog->dFirstMs = pLog->dLastMs;
        }
        if (pLog->nSeen == pLog->nWanted) {
            ::KillTimer(hDlg, TIMER_ID);
            ::EndDialog(hDlg, IDOK);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) < 2) {
        std::fprintf(stderr, "usage: bare_timer.exe INTERVAL_MS TICKS   (TICKS at least 2)\n");
        return 2;
    }
    CTickLog log = {static_cast<UINT>(std::atoi(argv[1])), std::atoi(argv[2]), 0, 0, 0, 0};
    CEmptyTemplate dlgTemplate = {};
    dlgTemplate.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME;
    dlgTemplate.header.cx = 120;
    dlgTemplate.header.cy = 40;
    const wchar_t szCaption[] = L"Bare timer";
    for (size_t i = 0; i < sizeof szCaption / sizeof szCaption[0]; ++i) {
        dlgTemplate.szCaption[i] = szCaption[i];
    }
    if (::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr), &dlgTemplate.header, nullptr,
                                  TimerDlgProc, reinterpret_cast<LPARAM>(&log)) != IDOK) {
        std::fprintf(stderr, "bare_timer: the dialog failed (error %lu)\n", ::GetLastError());
        return 1;
    }
    const double dSpanMs = log.dLastMs - log.dFirstMs;
    std::printf("bare_timer interval_ms=%u ticks=%d first_tick_ms=%.1f span_ms=%.1f "
                "ticks_per_s=%.2f\n",
                log.nIntervalMs, log.nSeen, log.dFirstMs - log.dStartMs, dSpanMs,
                (log.nSeen - 1) * 1000.0 / dSpanMs);
    return 0;
}
