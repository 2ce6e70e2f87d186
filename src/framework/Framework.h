// Our small application framework over Win32: everything a program includes.
//
// It holds what the program built on it uses and nothing more, with a few pieces that have
// nothing to do on Win32 or that the program seldom or never reaches; they stay because the
// program's design names them: AfxEnableControlContainer and CWinApp::Enable3dControls (no work to
// do), CWinApp's ID_HELP row and OnHelp (nothing sends ID_HELP), the name CWinApp derives for an
// application that passes none, the message loop CWinApp::Run (skipped by an InitInstance that
// returns FALSE), the WM_LBUTTONDOWN row with CWnd::OnLButtonDown (it only hands the click on), and
// what a dialog needs to paint its icon while minimised (the WM_QUERYDRAGICON row, IsIconic,
// GetClientRect, CPaintDC and CDC::DrawIcon), though the program's dialogs have no minimise
// box.
#pragma once

#include "framework/Platform.h"

#include "framework/CmdTarget.h"
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "framework/Menu.h"
#include "framework/Strings.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "framework/WndMessages.h"
