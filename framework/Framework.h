// Our small application framework over Win32: everything a program includes.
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
