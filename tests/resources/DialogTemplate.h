#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/resources/ByteReader.h"

// A name or a number, as a template gives a menu, a window class or a control's text.
struct NameOrId {
    std::string strName;
    int nId = -1; // -1: given by name (an empty name when absent)
};

// What the dialog's header and each control both give, in the same words: the help id (in the
// extended form only), the styles, and the place and size in dialog units.
struct TemplateBox {
    std::uint32_t nHelpId = 0;
    std::uint32_t nExStyle = 0;
    std::uint32_t nStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct DialogControl : TemplateBox {
    std::int32_t nId = 0;
    // Upper case, since window classes are matched without case; a predefined class given by
    // its atom (0x80 to 0x85) is named.
    std::string strClass;
    NameOrId text;
    std::size_t nCreationBytes = 0;
};

// A dialog template in either binary form: the plain DIALOG or the extended DIALOGEX, whose
// header has a help id and whose font has weight, italic and character set.
struct DialogTemplate : TemplateBox {
    bool bExtended = false;
    NameOrId menu;
    NameOrId windowClass;
    std::string strCaption;
    int nPointSize = 0; // the font fields are read only when the style has DS_SETFONT
    int nWeight = 0;
    int nItalic = 0;
    int nCharset = 0;
    std::string strTypeface;
    std::vector<DialogControl> controls;
};

// Throws std::runtime_error when the bytes end before the template does.
DialogTemplate ParseDialogTemplate(const Bytes& bytes);

// Window classes are matched without regard to case, so their names are compared in upper case.
std::string UpperCase(std::string str);

// One line that shows every field, for comparisons whose failure shows what differs.
std::string Describe(const DialogControl& control);
std::string DescribeHeader(const DialogTemplate& dialog);
