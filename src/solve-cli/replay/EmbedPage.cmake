# Writes the bytes of the file PAGE into the C++ source OUT as solve::REPLAY_PAGE, a string
# ended by a 0: cmake -DPAGE=replay.html -DOUT=ReplayPageText.cpp -P EmbedPage.cmake
file(READ "${PAGE}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
# Some 16 bytes a line, so that the file stays readable in an editor.
string(REGEX REPLACE "(('[^']+',){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUT}" "// Made by EmbedPage.cmake from replay.html: edit that.\n"
                    "#include \"solve-cli/ReplayPageText.h\"\n\n"
                    "namespace solve {\n\nconst char REPLAY_PAGE[] = {\n    ${bytes}0};\n\n"
                    "} // namespace solve\n")
