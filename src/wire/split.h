#pragma once
// The ways text is cut into pieces, side by side, for both programs. They differ in what
// they keep: SplitAll keeps every piece, empty ones too, as a record's fields need;
// GetFields keeps only the non-empty pieces, as words typed with any number of blanks
// between them need; SplitAtLineEnds cuts at any of the three line ends a file may use.
// A record cut after its format (its field count checked) is SplitFields, beside the
// record formats it serves.
#include <string>
#include <string_view>
#include <vector>

namespace skua {

// Every piece of `text` split at `delimiter`, empty pieces included ("a||" gives "a", "");
// an empty delimiter leaves the text whole.
std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter);

// Every non-empty piece of `text` split at `delimiter`, in order: leading, trailing and
// repeated delimiters count as one; pieces are not trimmed. An empty delimiter leaves the
// text whole; an empty text has no piece.
std::vector<std::string_view> GetFields(std::string_view text, std::string_view delimiter);
// The n-th of those pieces, counting from 1; "" when n < 1 or there are fewer than n.
// Never fails.
std::string GetField(std::string_view text, int n, std::string_view delimiter);

// Lines of a text that may end in CR LF, LF or CR; the piece after the last line end is
// the last element (empty when the text ends with a line end).
std::vector<std::string_view> SplitAtLineEnds(std::string_view text);

// True when the text holds a control character other than TAB, CR and LF: binary bytes,
// not something a controller typed or a spreadsheet wrote.
bool HasBinaryBytes(std::string_view text);

}  // namespace skua
