#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "testkit/fixtures/TemplateItem.h"
#include "tests/resources/DialogTemplate.h"

// The US English dialog template with the given id, parsed.
DialogTemplate LoadDialog(int nId);

// Compares the controls from index nFirst on with the rows, one line per control.
void ExpectControls(const DialogTemplate& dialog, std::size_t nFirst,
                    const std::vector<support::CTemplateItem>& rows);

// The text of a control split at its line feeds.
std::vector<std::string> Lines(const DialogControl& control);
