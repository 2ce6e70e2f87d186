// refuse_progress_bar.dll: a CBT hook, as any program may put on another's thread, that refuses
// to create a progress bar. On Nonagrid's thread it leaves the dialog manager unable to create
// the main window, whose template holds one, while message boxes, which hold none, still open.
#include <windows.h>

// Found by this name (GetProcAddress) in the test that sets the hook.
#define HOOK_EXPORT extern "C" __declspec(dllexport)

HOOK_EXPORT LRESULT CALLBACK RefuseProgressBar(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_CREATEWND) {
        const auto* pCreate = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        const char* pszClass = pCreate->lpcs->lpszClass;
        // A class may come as an atom, which is no string.
        if (HIWORD(reinterpret_cast<UINT_PTR>(pszClass)) != 0 &&
            ::lstrcmpiA(pszClass, "msctls_progress32") == 0) {
            return 1;
        }
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
