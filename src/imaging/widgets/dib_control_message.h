#pragma once
// The messages a windowless DIB control handles. Qt's mouse, key, focus and
// hover events are turned into these, so the control's features see one
// message stream whatever produced it, and can answer it or stop it.

#include <cstdint>

#include "platform/controls/control.h"

enum class TDIBMsg : uint32_t {
    WM_SETFOCUS,
    WM_KILLFOCUS,
    WM_SETCURSOR,
    WM_GETDLGCODE,
    WM_KEYDOWN,
    WM_KEYUP,
    WM_CHAR,
    WM_MOUSEMOVE,
    WM_LBUTTONDOWN,
    WM_LBUTTONUP,
    WM_RBUTTONDOWN,
    WM_RBUTTONUP,
    WM_MBUTTONDOWN,
    WM_MBUTTONUP,
    CM_MOUSEENTER,
    CM_MOUSELEAVE,
    CM_HITTEST,
    CM_DIALOGCHAR,
};

struct TDIBMessage {
    TDIBMsg Msg = TDIBMsg::WM_MOUSEMOVE;
    // Virtual-key code (key messages) or character code (WM_CHAR, CM_DIALOGCHAR).
    int Key = 0;
    // Control coordinates of mouse messages and hit tests.
    int X = 0;
    int Y = 0;
    TShiftState Shift = 0;
    intptr_t Result = 0;
};

// Answers to WM_GETDLGCODE.
inline constexpr int DLGC_WANTARROWS = 1;
inline constexpr int DLGC_WANTTAB = 2;
inline constexpr int DLGC_WANTALLKEYS = 4;

// The keys a DIB control wants from its container besides plain keys.
enum TWantedKey : uint8_t { wkTab = 1, wkArrows = 2, wkAll = 4 };
using TWantedKeys = uint8_t;

// WM_GETDLGCODE for a set of wanted keys.
constexpr int DlgCodeOf(TWantedKeys keys)
{
    if (keys & wkAll)
        return DLGC_WANTALLKEYS;
    return ((keys & wkTab) ? DLGC_WANTTAB : 0) | ((keys & wkArrows) ? DLGC_WANTARROWS : 0);
}

// The mouse button of a button message; mbLeft for other messages.
constexpr TMouseButton ButtonOfMessage(TDIBMsg msg)
{
    switch (msg) {
    case TDIBMsg::WM_RBUTTONDOWN:
    case TDIBMsg::WM_RBUTTONUP:
        return mbRight;
    case TDIBMsg::WM_MBUTTONDOWN:
    case TDIBMsg::WM_MBUTTONUP:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

constexpr bool IsButtonDown(TDIBMsg msg)
{
    return msg == TDIBMsg::WM_LBUTTONDOWN || msg == TDIBMsg::WM_RBUTTONDOWN ||
           msg == TDIBMsg::WM_MBUTTONDOWN;
}

constexpr bool IsButtonUp(TDIBMsg msg)
{
    return msg == TDIBMsg::WM_LBUTTONUP || msg == TDIBMsg::WM_RBUTTONUP ||
           msg == TDIBMsg::WM_MBUTTONUP;
}
