#pragma once

#include <cstddef>

#include "engine/Grid.h"

// A puzzle written as text, in the forms puzzle sites and files hand puzzles around in:
//
//   4.81..73..374..9....9.738....63.71....1269.7..74518...9..7.4....1.9.6.4774582.36.
//
// or as 9 lines of 9 cells, with or without the layout characters '|', '-' and '+':
//
//   # worked example
//   4 . 8 | 1 . . | 7 3 .
//   . 3 7 | 4 . . | 9 . .
//   . . 9 | . 7 3 | 8 . .
//   ------+-------+------
//   ...
//
// The rules: white space and the layout characters are dropped, and so is every line whose first
// character other than white space is '#' (a comment), and a UTF-8 byte order mark at the very
// start. What remains are the cell symbols: a digit 1 to 9, or '.' or '0' for an empty cell. There
// must be exactly 81 of them, row by row, either all on one line or on 9 lines of 9 (lines that
// hold no symbol do not count). A line ends at a line feed, a carriage return and line feed, or
// a carriage return alone, as some editors and older Macs write; the puzzle files' reader
// (cli-common/TextLines.h) ends lines and drops the byte order mark by these same rules.
//
// The text is UTF-8, and all the characters the rules name are ASCII: any other character,
// a fullwidth digit or a no-break space as much as a letter, is a bad symbol, named in the
// message as the user typed it, with its code point. A byte that begins no well-formed UTF-8
// character is named as that byte.
//
// Places in the messages are a line and a column of the text, both counted from 1; a column is
// one character of its line, a tab included. Every character before a bad symbol on its line
// is ASCII, so the column is also the byte.

// The kinds of fault a puzzle text can have, in the order they are looked for.
enum class PuzzleTextFault {
    BadSymbol,   // a character that is neither a cell symbol nor dropped
    SymbolCount, // fewer or more than 81 cell symbols
    LineCount,   // 81 symbols, but on neither one line nor 9 lines
    LineLength,  // 81 symbols on 9 lines, but not 9 on each
};

// The first fault found, with its message as the user sees it.
struct PuzzleTextError {
    PuzzleTextFault nKind;
    std::size_t nLine;    // BadSymbol, LineLength: the line; else 0
    std::size_t nColumn;  // BadSymbol: the column; else 0
    unsigned long nBad;   // BadSymbol: the character's code point, or the byte when bBadByte
    bool bBadByte;        // BadSymbol: the bytes there begin no well-formed UTF-8 character
    std::size_t nSymbols; // SymbolCount, LineCount: all cell symbols; LineLength: those of nLine
    std::size_t nLines;   // LineCount: the lines holding symbols; else 0
    char szMessage[176];
};

// Reads the text of nLength characters at pchText (a command-line argument or a whole file's
// content; it need not end in a NUL, and a NUL inside it is a bad symbol). Returns 1 and the
// puzzle in grid (0 for an empty cell), or 0 and the first fault in error, leaving grid as it was.
int ReadPuzzleText(const char* pchText, std::size_t nLength, Grid& grid, PuzzleTextError& error);

// ReadPuzzleText for a line of a batch, whose number the reader of the batch gives: the same
// verdict, with the line left out of the place of a bad symbol ("at column 5").
int ReadPuzzleLine(const char* pchLine, std::size_t nLength, Grid& grid, PuzzleTextError& error);

// The bytes of the character at pchText, nLeft bytes before the end (at least 1): a well-formed
// UTF-8 character's, else 1, as a byte that begins none is named as a character of its own.
std::size_t CharacterLength(const char* pchText, std::size_t nLeft);

// 1 for the characters the rules drop wherever they stand: white space and layout.
int IsDroppedCharacter(char ch);

// 1 when the line (without its line end) is a comment: its first character other than white
// space is '#'.
int IsCommentLine(const char* pchLine, std::size_t nLength);

// How many characters of one line (without its line end) the rules above keep: its cell symbols
// and its bad symbols alike, or 0 for a comment and for a line of white space and layout alone.
// A reader of many puzzles, one a line, skips the lines of 0 as the reader of one text does.
std::size_t CountKeptCharacters(const char* pchLine, std::size_t nLength);
// 1 when CountKeptCharacters would not be 0: told by the first kept character, without counting
// the rest.
int HoldsKeptCharacter(const char* pchLine, std::size_t nLength);
