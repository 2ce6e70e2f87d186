// Identifiers shared by the resource script and the program.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN 102
#define IDR_MAINFRAME 128
#define IDD_INFO 129

#define IDM_ABOUTBOX 0x0010

#define IDC_CELL_FIRST 1000
#define IDC_CELL_LAST 1080
#define IDC_CLEAR 1082
#define IDC_HIDE_SOLUTION 1084
#define IDC_STEP 1085
#define IDC_PROGRESS 1086
#define IDC_SOLVE 1087
#define IDC_INFO 1088
#define IDC_SPEED_SLOW 1092
#define IDC_SPEED_MEDIUM 1094
#define IDC_SPEED_FAST 1095
