#include "framework/CmdTarget.h"

namespace {

// The form in which a message appears in maps: all control colour messages as WM_CTLCOLOR.
UINT MapMessage(UINT nMessage) {
    if (nMessage >= WM_CTLCOLORMSGBOX && nMessage <= WM_CTLCOLORSTATIC) {
        return WM_CTLCOLOR;
    }
    return nMessage;
}

bool Matches(const CMessageMapEntry& entry, UINT nMapMessage, WPARAM wParam) {
    if (entry.nMessage != nMapMessage) {
        return false;
    }
    if (nMapMessage != WM_COMMAND) {
        return true;
    }
    const UINT nCode = HIWORD(wParam);
    const UINT nID = LOWORD(wParam);
    return nCode == entry.nCode && nID >= entry.nFirstID && nID <= entry.nLastID;
}

const CMessageMapEntry* FindEntry(const CMessageMap* pMap, UINT nMapMessage, WPARAM wParam) {
    for (; pMap != nullptr;
         pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
        for (const CMessageMapEntry* pEntry = pMap->pEntries; pEntry->pfnHandler != nullptr;
             ++pEntry) {
            if (Matches(*pEntry, nMapMessage, wParam)) {
                return pEntry;
            }
        }
    }
    return nullptr;
}

const CMessageMapEntry g_noEntries[] = {{0, 0, 0, 0, nullptr}};
const CMessageMap g_rootMap = {nullptr, g_noEntries};

} // namespace

CCmdTarget::~CCmdTarget() {}

const CMessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const CMessageMap* CCmdTarget::GetThisMessageMap() {
    return &g_rootMap;
}

BOOL CCmdTarget::RouteMessage(const CMessageArgs& args, LRESULT& lResult) {
    const CMessageMapEntry* pEntry =
        FindEntry(GetMessageMap(), MapMessage(args.nMessage), args.wParam);
    if (pEntry == nullptr) {
        return FALSE;
    }
    lResult = pEntry->pfnHandler(this, args);
    return TRUE;
}
