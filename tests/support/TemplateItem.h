// One control of a dialog template, as DLGITEMTEMPLATE describes it: a row of the tables that
// the resource checks hold the built templates to and the end-to-end tests the live windows.
#pragma once

#include <cstdint>

namespace support {

struct CTemplateItem {
    int nId;
    const char* pszClass;
    // "#n" for the resource id of an icon shown instead of a text; nullptr for a text whose
    // wording is ours, which its own test checks.
    const char* pszText;
    int x;
    int y;
    int cx;
    int cy;
    std::uint32_t nStyle;
    std::uint32_t nExStyle;
};

} // namespace support
