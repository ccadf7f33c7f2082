/*
 * Checks the text a workstation sends. IsValidUtf8 decodes each sequence and refuses malformed,
 * overlong, surrogate or out-of-range code points. CheckField applies a FieldRule's emptiness,
 * byte-length and character limits and reports the first failure.
 */
#include "protocol/field_rules.h"

namespace skua::server {

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            // Continuation bytes 0x80 to 0xBF, and bytes from 0xF8 up, cannot start a sequence.
            return false;
        }
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by sequence length: C0 80 decodes to 0, below 0x80, so an overlong NUL is
        // refused, as is F4 90 80 80, which gives 0x110000.
        const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

Status CheckField(std::string_view what, std::string_view value, const FieldRule& rule) {
    const std::string name(what);
    // Emptiness is checked first, so an empty optional field skips every other rule.
    if (value.empty()) return rule.required ? Status(Failure{name + " missing"}) : Status();
    if (value.size() > rule.maxBytes) return Failure{name + " too long"};
    if (!IsValidUtf8(value)) return Failure{name + " is not UTF-8 text"};
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        const bool lineBreak = c == '\r' || c == '\n' || c == '\t';
        // Only ASCII controls and DEL are refused; every byte of a multi-byte character is 0x80 or
        // higher and passes.
        if ((c < 0x20 || c == 0x7F) && !(lineBreak && rule.lineBreaks))
            return Failure{name + " holds a control character"};
        if (c == '|' && !rule.separators) return Failure{name + " holds a vertical bar"};
    }
    return {};
}

}  // namespace skua::server
