#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/resources/ByteReader.h"

// The program under test, named on the command line. It is loaded as a data file, so its
// resources can be read and none of its code runs.
void SetProgramPath(const char* pszPath);
const std::string& ProgramPath();
HMODULE ProgramModule();

// A string of the version record's US English block; throws std::runtime_error when missing.
std::string VersionString(const char* pszName);
// The raw version record as GetFileVersionInfoA returns it.
std::vector<char> VersionInfo();

std::uint64_t ProgramFileSize();

// The bytes of a US English resource; throws std::runtime_error when there is none.
Bytes ProgramResource(LPCSTR pszType, int nId);
