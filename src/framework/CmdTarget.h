// Message maps: a class lists, in a table, which messages its member functions handle.
#pragma once

#include "framework/Platform.h"

class CCmdTarget;

// One window message as it arrived.
struct CMessageArgs {
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
};

// Calls one member function of the target with the message's arguments unpacked.
typedef LRESULT (*PFN_MESSAGEHANDLER)(CCmdTarget* pTarget, const CMessageArgs& args);

// One row of a map: a message, for WM_COMMAND also a notification code and a control id range,
// and the handler.
struct CMessageMapEntry {
    UINT nMessage;
    UINT nCode;
    UINT nFirstID;
    UINT nLastID;
    PFN_MESSAGEHANDLER pfnHandler;
};

// The row that ends every map.
constexpr CMessageMapEntry MESSAGE_MAP_END = {0, 0, 0, 0, nullptr};

// A class's rows, ending in a row with no handler, and the map of its base class.
struct CMessageMap {
    const CMessageMap* (*pfnGetBaseMap)();
    const CMessageMapEntry* pEntries;
};

// Anything that can receive messages through a map: windows and the application object.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget();

    virtual const CMessageMap* GetMessageMap() const;

    // Calls the first handler that matches, searching this class's map before its bases'.
    // FALSE when no row matches.
    BOOL RouteMessage(const CMessageArgs& args, LRESULT& lResult);

protected:
    static const CMessageMap* GetThisMessageMap();
};

// The control colour messages reach a map as this one message (the 16-bit form of them).
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

// Handlers of a map row: each unpacks the message for one handler signature. pmf may be a
// member of any base class of T, also of a second, non-window base.
namespace MessageThunks {

template <class T, auto pmf> LRESULT NoArgs(CCmdTarget* pTarget, const CMessageArgs&) {
    (static_cast<T*>(pTarget)->*pmf)();
    return 0;
}

template <class T, auto pmf> LRESULT ControlID(CCmdTarget* pTarget, const CMessageArgs& args) {
    (static_cast<T*>(pTarget)->*pmf)(static_cast<UINT>(LOWORD(args.wParam)));
    return 0;
}

} // namespace MessageThunks

// In the class body; leaves the access at protected.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const CMessageMap* GetThisMessageMap();                                                 \
    const CMessageMap* GetMessageMap() const override;

// In the class's .cpp: BEGIN_MESSAGE_MAP(CMyDlg, CDialog) rows END_MESSAGE_MAP()
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const CMessageMap* theClass::GetMessageMap() const {                                           \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const CMessageMap* theClass::GetThisMessageMap() {                                             \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        typedef baseClass TheBaseClass;                                                            \
        static const CMessageMapEntry s_entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    MESSAGE_MAP_END                                                                                \
    }                                                                                              \
    ;                                                                                              \
    static const CMessageMap s_map = {&TheBaseClass::GetThisMessageMap, s_entries};                \
    return &s_map;                                                                                 \
    }

// void memberFxn()   — a command from a menu item or a button with id nID
#define ON_COMMAND(nID, memberFxn)                                                                 \
    {WM_COMMAND, 0, static_cast<UINT>(nID), static_cast<UINT>(nID),                                \
     &MessageThunks::NoArgs<ThisClass, &ThisClass::memberFxn>},

// void memberFxn()   — notification nCode from the control nID
#define ON_CONTROL(nCode, nID, memberFxn)                                                          \
    {WM_COMMAND, static_cast<UINT>(nCode), static_cast<UINT>(nID), static_cast<UINT>(nID),         \
     &MessageThunks::NoArgs<ThisClass, &ThisClass::memberFxn>},

// void memberFxn(UINT nID)   — notification nCode from any control nFirstID to nLastID
#define ON_CONTROL_RANGE(nCode, nFirstID, nLastID, memberFxn)                                      \
    {WM_COMMAND, static_cast<UINT>(nCode), static_cast<UINT>(nFirstID),                            \
     static_cast<UINT>(nLastID), &MessageThunks::ControlID<ThisClass, &ThisClass::memberFxn>},

// void memberFxn()   — the button nID was clicked
#define ON_BN_CLICKED(nID, memberFxn) ON_CONTROL(BN_CLICKED, nID, memberFxn)
