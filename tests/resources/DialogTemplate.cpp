#include "tests/resources/DialogTemplate.h"

#include <cctype>
#include <cstdio>

namespace {

const std::uint16_t kExtendedSignature = 0xFFFF;
const std::uint16_t kOrdinalMarker = 0xFFFF;
const std::uint32_t kSetFont = 0x40; // DS_SETFONT

NameOrId ReadNameOrId(CByteReader& reader, const char* pszField) {
    NameOrId value;
    if (reader.PeekWord(pszField) == kOrdinalMarker) {
        reader.Skip(pszField, 2);
        value.nId = reader.Word(pszField);
    } else {
        value.strName = reader.String(pszField); // absent: a lone terminator
    }
    return value;
}

std::string ClassName(const NameOrId& windowClass) {
    static const char* const kPredefined[] = {"BUTTON",  "EDIT",      "STATIC",
                                              "LISTBOX", "SCROLLBAR", "COMBOBOX"};
    if (windowClass.nId >= 0x80 && windowClass.nId <= 0x85) {
        return kPredefined[windowClass.nId - 0x80];
    }
    if (windowClass.nId >= 0) {
        return "#" + std::to_string(windowClass.nId);
    }
    return UpperCase(windowClass.strName);
}

// The styles, which the two forms give in a different order, the extended one after its help id;
// each field is named with strOf ("control " or "") for a failure's message.
void ReadStyles(CByteReader& reader, bool bExtended, const std::string& strOf, TemplateBox& box) {
    if (bExtended) {
        box.nHelpId = reader.Dword((strOf + "help id").c_str());
        box.nExStyle = reader.Dword((strOf + "extended style").c_str());
        box.nStyle = reader.Dword((strOf + "style").c_str());
    } else {
        box.nStyle = reader.Dword((strOf + "style").c_str());
        box.nExStyle = reader.Dword((strOf + "extended style").c_str());
    }
}

void ReadPlacement(CByteReader& reader, TemplateBox& box) {
    box.x = reader.Short("x");
    box.y = reader.Short("y");
    box.cx = reader.Short("width");
    box.cy = reader.Short("height");
}

DialogControl ReadControl(CByteReader& reader, bool bExtended) {
    DialogControl control;
    reader.AlignToDword();
    ReadStyles(reader, bExtended, "control ", control);
    ReadPlacement(reader, control);
    control.nId = bExtended ? static_cast<std::int32_t>(reader.Dword("control id"))
                            : reader.Short("control id");
    control.strClass = ClassName(ReadNameOrId(reader, "control class"));
    control.text = ReadNameOrId(reader, "control text");
    control.nCreationBytes = reader.Word("creation data size");
    reader.Skip("creation data", control.nCreationBytes);
    return control;
}

void ReadFont(CByteReader& reader, DialogTemplate& dialog) {
    dialog.nPointSize = reader.Word("font size");
    if (dialog.bExtended) {
        dialog.nWeight = reader.Word("font weight");
        dialog.nItalic = reader.Byte("font italic");
        dialog.nCharset = reader.Byte("font character set");
    }
    dialog.strTypeface = reader.String("typeface");
}

std::string Quoted(const std::string& str) {
    std::string strQuoted = "\"";
    for (char ch : str) {
        if (ch == '\n') {
            strQuoted += "\\n";
        } else {
            if (ch == '"' || ch == '\\') {
                strQuoted += '\\';
            }
            strQuoted += ch;
        }
    }
    return strQuoted + "\"";
}

std::string Describe(const NameOrId& value) {
    if (value.nId >= 0) {
        return "#" + std::to_string(value.nId);
    }
    return value.strName.empty() ? "none" : Quoted(value.strName);
}

std::string Hex(std::uint32_t nValue) {
    char szHex[16];
    std::snprintf(szHex, sizeof szHex, "0x%08X", static_cast<unsigned>(nValue));
    return szHex;
}

std::string Placement(int x, int y, int cx, int cy) {
    return "at " + std::to_string(x) + "," + std::to_string(y) + " size " + std::to_string(cx) +
           "x" + std::to_string(cy);
}

} // namespace

std::string UpperCase(std::string str) {
    for (char& ch : str) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return str;
}

DialogTemplate ParseDialogTemplate(const Bytes& bytes) {
    CByteReader reader(bytes);
    DialogTemplate dialog;
    // The extended form starts with version 1 and the signature 0xFFFF; the dialog manager
    // tells the two forms apart by these four bytes too.
    dialog.bExtended = bytes.size() >= 4 && bytes[0] == 1 && bytes[1] == 0 &&
                       bytes[2] == (kExtendedSignature & 0xFF) &&
                       bytes[3] == kExtendedSignature >> 8;
    if (dialog.bExtended) {
        reader.Skip("version and signature", 4);
    }
    ReadStyles(reader, dialog.bExtended, "", dialog);
    int nControls = reader.Word("control count");
    ReadPlacement(reader, dialog);
    dialog.menu = ReadNameOrId(reader, "menu");
    dialog.windowClass = ReadNameOrId(reader, "window class");
    dialog.strCaption = reader.String("caption");
    if (dialog.nStyle & kSetFont) {
        ReadFont(reader, dialog);
    }
    for (int i = 0; i < nControls; ++i) {
        dialog.controls.push_back(ReadControl(reader, dialog.bExtended));
    }
    return dialog;
}

std::string Describe(const DialogControl& control) {
    std::string str = "id " + std::to_string(control.nId) + " " + control.strClass + " " +
                      Describe(control.text) + " " +
                      Placement(control.x, control.y, control.cx, control.cy) + " style " +
                      Hex(control.nStyle) + " exstyle " + Hex(control.nExStyle);
    if (control.nHelpId != 0) {
        str += " help id " + std::to_string(control.nHelpId);
    }
    if (control.nCreationBytes != 0) {
        str += " creation data " + std::to_string(control.nCreationBytes) + " bytes";
    }
    return str;
}

std::string DescribeHeader(const DialogTemplate& dialog) {
    std::string str = std::string(dialog.bExtended ? "DIALOGEX" : "DIALOG") + " caption " +
                      Quoted(dialog.strCaption) + " " +
                      Placement(dialog.x, dialog.y, dialog.cx, dialog.cy) + " style " +
                      Hex(dialog.nStyle) + " exstyle " + Hex(dialog.nExStyle) + " font " +
                      std::to_string(dialog.nPointSize) + " " + Quoted(dialog.strTypeface);
    if (dialog.bExtended) {
        str += " weight " + std::to_string(dialog.nWeight) + " italic " +
               std::to_string(dialog.nItalic) + " charset " + std::to_string(dialog.nCharset) +
               " help id " + std::to_string(dialog.nHelpId);
    }
    return str + " menu " + Describe(dialog.menu) + " class " + Describe(dialog.windowClass) +
           " controls " + std::to_string(dialog.controls.size());
}
