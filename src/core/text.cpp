/*
 * Character helpers and number parsing. Left, Mid, Right, CharCount and PadRight step over UTF-8
 * lead bytes through SequenceLength and ByteOffset, so they count code points but always cut on
 * byte boundaries. LeadingNumber copies the characters of a leading number into a buffer, dropping
 * blanks and writing exponent letters as 'e', then converts it with std::from_chars, which ignores
 * the locale. PaddedNumber uses both IsNumeric, the stricter whole-text test, and LeadingNumber:
 * the test chooses between padded and as-typed display, and the parse gives the value.
 */
#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace skua {

namespace {

// Byte length of the UTF-8 sequence that starts with `lead`.
int SequenceLength(unsigned char lead) {
    // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so 2 bytes; 0xE2 >> 4 is 0xE,
    // so 3; 0xF0 >> 3 is 0x1E, so 4.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // stray continuation byte: count it as one character
}

// Byte offset of the character with index `chars`, or text.size() when beyond the end.
size_t ByteOffset(std::string_view text, int chars) {
    size_t pos = 0;
    for (int i = 0; i < chars && pos < text.size(); ++i) pos += SequenceLength(static_cast<unsigned char>(text[pos]));
    // A sequence cut short at the end can carry pos past the end; a lone 0xC3 byte moves pos to 2
    // in a 1-byte text, so the result is clamped to the size.
    return pos < text.size() ? pos : text.size();
}

bool IsSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

double LeadingNumber(std::string_view text) {
    // Gather the characters that form the number, skipping blanks wherever they stand.
    std::string number;
    number.reserve(text.size());
    enum class Stage { Sign, Mantissa, ExponentSign, ExponentDigits } stage = Stage::Sign;
    bool seenPoint = false;
    bool mantissaDigit = false;
    size_t exponentStart = 0;  // index in `number` of the exponent letter
    for (char c : text) {
        if (IsSkippedBlank(c)) continue;
        if (stage == Stage::Sign) {
            stage = Stage::Mantissa;
            if (c == '+' || c == '-') {
                if (c == '-') number += c;
                continue;
            }
        }
        if (stage == Stage::Mantissa) {
            if (c >= '0' && c <= '9') {
                number += c;
                mantissaDigit = true;
                continue;
            }
            if (c == '.' && !seenPoint) {
                number += c;
                seenPoint = true;
                continue;
            }
            if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && mantissaDigit) {
                exponentStart = number.size();
                // 'D' and 'd' are taken as exponent letters but stored as 'e', the only letter
                // from_chars reads, so "1.5D2" gives 150.
                number += 'e';
                stage = Stage::ExponentSign;
                continue;
            }
            break;
        }
        if (stage == Stage::ExponentSign) {
            stage = Stage::ExponentDigits;
            if (c == '+' || c == '-') {
                number += c;
                continue;
            }
        }
        // Only the exponent stages reach here. In the mantissa a second '.' or any other character
        // ends the number, so "1.2.3" gives 1.2, while skipped blanks make "12 34" give 1234.
        if (c >= '0' && c <= '9') {
            number += c;
            continue;
        }
        break;
    }
    if (!mantissaDigit) return 0.0;
    // An exponent letter without digits after it does not belong to the number.
    if (exponentStart != 0) {
        const char last = number.back();
        // "2e+" collects "2e+" with exponentStart 1 and is cut back to "2"; exponentStart 0 means
        // no exponent, since a digit always comes before the letter.
        if (last == 'e' || last == '+' || last == '-') number.resize(exponentStart);
    }
    double value = 0.0;
    const char* first = number.data();
    if (*first == '-') ++first;  // from_chars takes no '+'; handle the sign ourselves
    auto [ptr, ec] = std::from_chars(first, number.data() + number.size(), value);
    // A value out of double's range, such as "1e999", gives 0.0, as does any other conversion
    // error.
    if (ec != std::errc() || !std::isfinite(value)) return 0.0;
    return number[0] == '-' ? -value : value;
}

std::string PaddedNumber(std::string_view stored, int digits) {
    // Above this a value is no stored time, level or Mach; it is shown as typed.
    constexpr double kLargestPaddedValue = 1e15;
    const double value = LeadingNumber(stored);
    // LeadingNumber alone would show "T480" as "000"; the bound also keeps the value within
    // llround's long long range.
    if (IsNumeric(stored) && std::fabs(value) < kLargestPaddedValue) {
        char buf[32];
        // The minus sign takes one column of the width, so -5 with digits 3 gives "-005" and
        // "34.6" gives "035".
        std::snprintf(buf, sizeof buf, "%0*lld", digits + (value < 0 ? 1 : 0), std::llround(value));
        return buf;
    }
    std::string shown;
    for (char c : stored)
        if (c != ' ') shown += c;
    return shown;
}

bool IsNumeric(std::string_view text) {
    // Trim strips only spaces, so a tab around the text makes it non-numeric; inner blanks and 'D'
    // exponents, which LeadingNumber accepts, are refused here.
    std::string trimmed = Trim(text);
    if (trimmed.empty()) return false;
    size_t i = 0;
    if (trimmed[i] == '+' || trimmed[i] == '-') ++i;
    bool digit = false, point = false;
    for (; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (!digit) return false;
    if (i < trimmed.size() && (trimmed[i] == 'E' || trimmed[i] == 'e')) {
        ++i;
        if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) ++i;
        bool expDigit = false;
        while (i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9') {
            ++i;
            expDigit = true;
        }
        // An exponent needs digits: "1e" and "1e+" are refused, "1e3" is accepted.
        if (!expDigit) return false;
    }
    return i == trimmed.size();
}

bool IsAllDigits(std::string_view text) {
    // std::all_of is true on empty text, so emptiness is refused first.
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // U+00E0..U+00FE (but not U+00F7, the division sign) map to U+00C0..U+00DE.
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            out += static_cast<char>(c);
            out += static_cast<char>(next >= 0xA0 && next <= 0xBE && next != 0xB7 ? next - 0x20 : next);
            // Skips the second byte so it is not read again as a character of its own; a 0xC3 at
            // the very end goes to the last branch and is copied unchanged.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Left(std::string_view text, int n) {
    if (n <= 0) return {};
    // Counts characters, not bytes: Left("Zürich", 2) is "Zü", three bytes.
    return std::string(text.substr(0, ByteOffset(text, n)));
}

std::string Mid(std::string_view text, int from) {
    if (from <= 0) return std::string(text);
    return std::string(text.substr(ByteOffset(text, from)));
}

std::string Right(std::string_view text, int n) {
    const int count = CharCount(text);
    return n >= count ? std::string(text) : Mid(text, count - n);
}

int CharCount(std::string_view text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); pos += SequenceLength(static_cast<unsigned char>(text[pos]))) ++count;
    return count;
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string PadRight(std::string_view text, int width) {
    std::string out(text);
    for (int n = CharCount(text); n < width; ++n) out += ' ';
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found again at the same position without start advancing, so the
    // text is returned as it is.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // The search resumes after each match, so matches never overlap and replaced text is not
    // scanned again: ReplaceAll("aaa", "aa", "b") gives "ba".
    for (size_t pos; (pos = text.find(from, start)) != std::string_view::npos; start = pos + from.size()) {
        out.append(text.substr(start, pos - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace skua
