#include "tests/resources/ProgramFile.h"

#include <cstring>
#include <stdexcept>

namespace {

std::string& Path() {
    static std::string strPath;
    return strPath;
}

std::string TypeName(LPCSTR pszType) {
    return IS_INTRESOURCE(pszType) ? "type " + std::to_string(reinterpret_cast<ULONG_PTR>(pszType))
                                   : pszType;
}

} // namespace

void SetProgramPath(const char* pszPath) {
    Path() = pszPath;
}

const std::string& ProgramPath() {
    return Path();
}

HMODULE ProgramModule() {
    static HMODULE hModule = LoadLibraryExA(Path().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (hModule == nullptr) {
        throw std::runtime_error("cannot load " + Path() + " as a data file (error " +
                                 std::to_string(GetLastError()) + ")");
    }
    return hModule;
}

Bytes ProgramResource(LPCSTR pszType, int nId) {
    HMODULE hModule = ProgramModule();
    HRSRC hInfo = FindResourceExA(hModule, pszType, MAKEINTRESOURCEA(nId),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    HGLOBAL hData = hInfo != nullptr ? LoadResource(hModule, hInfo) : nullptr;
    const auto* pData = static_cast<const std::uint8_t*>(LockResource(hData));
    if (pData == nullptr) {
        throw std::runtime_error("no US English resource " + std::to_string(nId) + " of " +
                                 TypeName(pszType) + " in " + Path());
    }
    return Bytes(pData, pData + SizeofResource(hModule, hInfo));
}

std::vector<char> VersionInfo() {
    DWORD dwUnused = 0;
    std::vector<char> info(GetFileVersionInfoSizeA(ProgramPath().c_str(), &dwUnused));
    if (info.empty() || !GetFileVersionInfoA(ProgramPath().c_str(), 0,
                                             static_cast<DWORD>(info.size()), info.data())) {
        throw std::runtime_error("no version record in " + ProgramPath());
    }
    return info;
}

std::string VersionString(const char* pszName) {
    std::vector<char> info = VersionInfo();
    std::string strPath = std::string("\\StringFileInfo\\040904b0\\") + pszName;
    void* pValue = nullptr;
    UINT nLength = 0;
    if (!VerQueryValueA(info.data(), strPath.c_str(), &pValue, &nLength)) {
        throw std::runtime_error("no version string " + strPath);
    }
    // An empty value may have no characters at all, not even the terminator.
    const char* pszValue = static_cast<const char*>(pValue);
    return nLength == 0 ? std::string() : std::string(pszValue, strnlen(pszValue, nLength));
}

std::uint64_t ProgramFileSize() {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(ProgramPath().c_str(), GetFileExInfoStandard, &data)) {
        throw std::runtime_error("cannot read the size of " + ProgramPath());
    }
    return static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}
