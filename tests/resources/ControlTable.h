#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/resources/DialogTemplate.h"

// One row of a table of the controls a template must hold, in template order.
struct ControlRow {
    std::int32_t nId;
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

// The US English dialog template with the given id, parsed.
DialogTemplate LoadDialog(int nId);

// Compares the controls from index nFirst on with the rows, one line per control.
void ExpectControls(const DialogTemplate& dialog, std::size_t nFirst,
                    const std::vector<ControlRow>& rows);

// The text of a control split at its line feeds.
std::vector<std::string> Lines(const DialogControl& control);
