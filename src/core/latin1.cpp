/*
 * Converts between Latin-1 bytes and UTF-8 text, and cuts UTF-8 text to a byte limit on a
 * character boundary.
 */
#include "latin1.h"

namespace skua {

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // 0xE9 becomes 0xC3 0xA9: the top two bits go into the lead byte and the low six into
            // the continuation byte.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Utf8ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte gives the length of the sequence. Only a two-byte sequence can hold a
        // Latin-1 character, and it decodes to "?" above 0xFF. Three- and four-byte sequences, and
        // a stray continuation byte (length 1), give one "?" each.
        int length = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (length == 2 && i + 1 < text.size()) {
            const unsigned code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            out += code <= 0xFF ? static_cast<char>(code) : '?';
        } else {
            out += '?';
        }
        i += length;
    }
    return out;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Steps back over continuation bytes (10xxxxxx) until text[cut], the first byte left out,
    // starts a character.
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

}  // namespace skua
