/*
 * Cuts text into string_view pieces that point into the caller's text, so they live only as long
 * as it does; GetField alone copies its piece into a std::string. GetField and GetFields share
 * ForEachField, which drops empty pieces and lets its callback stop the walk early. SplitAll and
 * SplitAtLineEnds keep empty pieces and always add the tail after the last cut.
 */
#include "split.h"

namespace skua {

namespace {

// Calls `take` with each non-empty piece of `text` split at `delimiter` (the whole text for
// an empty delimiter) until it returns false.
template <class Take>
void ForEachField(std::string_view text, std::string_view delimiter, Take take) {
    if (text.empty()) return;
    if (delimiter.empty()) {
        take(text);
        return;
    }
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) end = text.size();
        // end == start means an empty piece from a leading, repeated or trailing delimiter: "a,,b"
        // at "," gives "a" then "b".
        if (end > start && !take(text.substr(start, end - start))) return;
        if (end == text.size()) return;
        start = end + delimiter.size();
    }
}

}  // namespace

std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter) {
    if (delimiter.empty()) return {text};
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t pos; (pos = text.find(delimiter, start)) != std::string_view::npos; start = pos + delimiter.size())
        pieces.push_back(text.substr(start, pos - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string GetField(std::string_view text, int n, std::string_view delimiter) {
    std::string field;
    int count = 0;
    ForEachField(text, delimiter, [&](std::string_view piece) {
        // With n < 1 the first piece already makes count exceed n, so the walk stops with field
        // still empty.
        if (++count < n) return true;
        if (count == n) field = piece;
        return false;
    });
    return field;
}

std::vector<std::string_view> GetFields(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> fields;
    ForEachField(text, delimiter, [&](std::string_view piece) {
        fields.push_back(piece);
        return true;
    });
    return fields;
}

std::vector<std::string_view> SplitAtLineEnds(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t pos; (pos = text.find_first_of("\r\n", start)) != std::string_view::npos;) {
        lines.push_back(text.substr(start, pos - start));
        // CR LF counts as one line end, so "a\r\nb\n" gives "a", "b", "".
        start = pos + (text.compare(pos, 2, "\r\n") == 0 ? 2 : 1);
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool HasBinaryBytes(std::string_view text) {
    // Bytes from 0x80 up are not counted, so UTF-8 text passes.
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return true;
    return false;
}

}  // namespace skua
