/*
 * Scans the typed text once, left to right, and writes one blank in place of each CR LF pair, each
 * lone CR, LF or TAB, and each doubled "|" or ":".
 */
#include "field_text.h"

namespace skua {

std::string StorableText(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        const char next = i + 1 < typed.size() ? typed[i + 1] : '\0';
        if (c == '\r' && next == '\n') {
            ++i;  // CR LF is one line break
            out += ' ';
        } else if (c == '\r' || c == '\n' || c == '\t') {
            out += ' ';
        } else if ((c == '|' || c == ':') && next == c) {
            // Pairs are taken from the left, so three bars leave one: "a|||b" becomes "a |b".
            ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    // Only the last character is checked, because a trailing pair has already become a blank in
    // the loop.
    if (!out.empty() && (out.back() == '|' || out.back() == ':')) out.back() = ' ';
    return out;
}

}  // namespace skua
