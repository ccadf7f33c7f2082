#pragma once
// Text helpers shared by every part of the workstation. Strings are UTF-8 inside the
// program; "characters" below are code points, so a callsign typed with an accented
// letter still fills its column correctly.
#include <string>
#include <string_view>
#include <vector>

namespace skua {

// The number at the start of a text, the way every typed or stored number is read.
// Blanks, tabs and line feeds are skipped wherever they stand; then an optional sign,
// digits with at most one "." and an optional exponent. "T480" gives 0, "-.4514" -0.4514.
// The decimal point is always ".", whatever the locale. Never NaN or infinite: a number
// too large to hold gives 0.
double LeadingNumber(std::string_view text);

// True when the whole text (after blanks) is one number, as a spreadsheet would accept it.
bool IsNumeric(std::string_view text);
// A stored number as the lists show it: rounded to a whole number and padded with leading
// zeros to `digits` ("35" gives "035"); a text that is no number (or a huge one) as stored,
// without its blanks, so the controller sees what was typed instead of an invented value.
std::string PaddedNumber(std::string_view stored, int digits);
// True for the digits 0 to 9, whatever the locale.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// True when the text is one or more of the digits 0 to 9 and nothing else.
bool IsAllDigits(std::string_view text);

// Upper-case mapping of ASCII and Western-European letters.
std::string ToUpper(std::string_view text);

// At most n characters from the left.
std::string Left(std::string_view text, int n);
// Characters from position `from` (0-based) to the end.
std::string Mid(std::string_view text, int from);
// At most n characters from the right.
std::string Right(std::string_view text, int n);
// Number of characters.
int CharCount(std::string_view text);

// Leading and trailing blanks removed.
std::string Trim(std::string_view text);

// Left-aligned, filled with blanks on the right to `width` characters; longer texts are
// kept whole.
std::string PadRight(std::string_view text, int width);

// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace skua
