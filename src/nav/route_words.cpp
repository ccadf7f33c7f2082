/*
 * Splits a route into words and reads NAT track words. RouteWords walks the text one UTF-8
 * sequence at a time. It closes a word at each separator code point and returns views into the
 * caller's text, which must outlive them. TrackWordLetter then reads those words.
 */
#include "route_words.h"

#include <cstdint>

namespace skua {

namespace {

// The code point of the UTF-8 sequence at text[i] and its length in bytes; a byte that
// starts no valid sequence is taken alone and gives no code point.
struct Decoded {
    std::optional<char32_t> codePoint;
    size_t length = 1;
};

Decoded DecodeAt(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    // Leads 0xC0 and 0xC1 only start over-long two-byte forms, so two-byte sequences begin at
    // 0xC2.
    if (lead >= 0xC2 && lead < 0xE0) length = 2;
    else if (lead >= 0xE0 && lead < 0xF0) length = 3;
    else if (lead >= 0xF0 && lead < 0xF5) length = 4;
    // An invalid lead byte, or a sequence cut off by the end of the text, yields length 1 and no
    // code point.
    if (length == 0 || i + length > text.size()) return {};
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Over-long forms and surrogates are no characters.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return {};
    return {cp, length};
}

bool IsSeparator(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200D) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

bool IsTrackLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::vector<std::string_view> RouteWords(std::string_view route) {
    std::vector<std::string_view> words;
    size_t wordStart = 0;
    bool inWord = false;
    for (size_t i = 0; i < route.size();) {
        const Decoded d = DecodeAt(route, i);
        // A byte without a code point is never a separator, so it stays inside its word.
        const bool separator = d.codePoint && IsSeparator(*d.codePoint);
        if (separator && inWord) words.push_back(route.substr(wordStart, i - wordStart));
        if (!separator && !inWord) wordStart = i;
        inWord = !separator;
        i += d.length;
    }
    // A word that runs to the end of the text has no separator after it.
    if (inWord) words.push_back(route.substr(wordStart));
    return words;
}

std::optional<char> TrackWordLetter(const std::vector<std::string_view>& words, size_t& i) {
    const std::string_view word = words[i];
    if (word.size() == 4 && word.starts_with("NAT") && IsTrackLetter(word[3])) return word[3];
    if (word == "NAT" && i + 1 < words.size() && words[i + 1].size() == 1 && IsTrackLetter(words[i + 1][0]))
        return words[++i][0];
    return std::nullopt;
}

}  // namespace skua
