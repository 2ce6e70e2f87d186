// Identifiers of the framework tests' own resources.
#pragma once

#define IDD_PROBE 100
#define IDD_SMALL 101
#define IDD_MISSING 199 // no such template

#define IDC_EDIT_FIRST 200
#define IDC_EDIT_LAST 202
#define IDC_RADIO_A 300
#define IDC_RADIO_B 301
#define IDC_RADIO_C 302
#define IDC_RADIO_D 303
#define IDC_BUTTON_A 400
#define IDC_BUTTON_B 401
#define IDC_BUTTON_C 402

#define IDS_GREETING 500
#define IDS_LONG 501
#define IDS_MISSING 599

#define IDM_APP_COMMAND 600
