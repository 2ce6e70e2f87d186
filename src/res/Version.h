// The program's version, in the one place the version record, the command-line programs'
// --version and the release archive and Debian package (tools/package) take it from.
#pragma once

#define NONAGRID_VERSION 1, 0, 0, 1

// The version as the record's strings spell it: "1, 0, 0, 1".
#define NONAGRID_TEXT_OF(...) #__VA_ARGS__
#define NONAGRID_TEXT(x) NONAGRID_TEXT_OF(x)
#define NONAGRID_VERSION_TEXT NONAGRID_TEXT(NONAGRID_VERSION)

// The version as the command-line programs and the packages spell it: "1.0.0.1".
#define NONAGRID_DOTTED_OF(a, b, c, d) #a "." #b "." #c "." #d
#define NONAGRID_DOTTED(...) NONAGRID_DOTTED_OF(__VA_ARGS__)
#define NONAGRID_VERSION_DOTTED NONAGRID_DOTTED(NONAGRID_VERSION)
