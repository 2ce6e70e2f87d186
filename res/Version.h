// The program's version, in the one place the version record and the release archive
// (tools/package) take it from.
#pragma once

#define NONAGRID_VERSION 1, 0, 0, 1

// The version as the record's strings spell it: "1, 0, 0, 1".
#define NONAGRID_TEXT_OF(...) #__VA_ARGS__
#define NONAGRID_TEXT(x) NONAGRID_TEXT_OF(x)
#define NONAGRID_VERSION_TEXT NONAGRID_TEXT(NONAGRID_VERSION)
