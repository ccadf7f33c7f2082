/*
 * A forward-only reader over JSON text. Callers Peek at the next value's kind, enter an object or
 * array, and walk it with NextMember or NextElement, reading strings, numbers and scalars or
 * skipping values they do not need. Any error goes through Fail, which marks the cursor failed and
 * moves it to the end of the text, so every later call finds nothing and returns false, Invalid or
 * an empty view. AtEnd tells whether the whole text was read without failing. Keys are pieces of
 * the text with their escapes undecoded, while ReadString decodes escapes into UTF-8.
 */
#include "feed/json_cursor.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace skua::server {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Where a number or literal ends.
bool EndsScalar(char c) { return IsBlank(c) || c == ',' || c == '}' || c == ']' || c == ':'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Encodes a code point of at most 0x10FFFF, the most ReadEscape builds, as one to four UTF-8
// bytes: 0xE9 is below 0x800 and gives 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

void JsonCursor::SkipBlanks() {
    while (m_at < m_text.size() && IsBlank(m_text[m_at])) ++m_at;
}

bool JsonCursor::Fail() {
    m_failed = true;
    // Moving to the end stops every loop over the text and leaves nothing for later reads.
    m_at = m_text.size();
    return false;
}

JsonCursor::Kind JsonCursor::Peek() {
    SkipBlanks();
    if (m_failed || m_at >= m_text.size()) return Kind::Invalid;
    const char c = m_text[m_at];
    if (c == '{') return Kind::Object;
    if (c == '[') return Kind::Array;
    if (c == '"') return Kind::String;
    if (c == '-' || (c >= '0' && c <= '9')) return Kind::Number;
    if (c == 't' || c == 'f' || c == 'n') return Kind::Literal;
    return Kind::Invalid;
}

bool JsonCursor::EnterObject() {
    if (Peek() != Kind::Object) return Fail();
    ++m_at;
    return true;
}

bool JsonCursor::EnterArray() {
    if (Peek() != Kind::Array) return Fail();
    ++m_at;
    return true;
}

// Called after EnterObject and after each member's value has been read or skipped. It returns
// false both at the closing brace, which it consumes, and on failure.
bool JsonCursor::NextMember(std::string_view& key) {
    SkipBlanks();
    if (m_failed || m_at >= m_text.size()) return Fail();
    if (m_text[m_at] == '}') {
        ++m_at;
        return false;
    }
    if (m_text[m_at] == ',') {
        ++m_at;
        SkipBlanks();
    }
    if (m_at >= m_text.size() || m_text[m_at] != '"') return Fail();
    const std::size_t start = m_at + 1;
    SkipString();
    if (m_failed) return false;
    // SkipString leaves m_at just past the closing quote, so the key runs from after the opening
    // quote to before the closing one, and an escaped key keeps its backslashes.
    key = m_text.substr(start, m_at - 1 - start);
    SkipBlanks();
    if (m_at >= m_text.size() || m_text[m_at] != ':') return Fail();
    ++m_at;
    return true;
}

bool JsonCursor::NextElement() {
    SkipBlanks();
    if (m_failed || m_at >= m_text.size()) return Fail();
    if (m_text[m_at] == ']') {
        ++m_at;
        return false;
    }
    if (m_text[m_at] == ',') ++m_at;
    // Peek checks that a value starts here. If none does, the cursor fails and Fail's false is
    // returned.
    return Peek() != Kind::Invalid || Fail();
}

void JsonCursor::SkipString() {
    // The closing quote is the first one not escaped: preceded by an even number of
    // backslashes.
    std::size_t at = m_at + 1;
    // memchr finds each candidate quote. One preceded by an odd number of backslashes is escaped
    // and the search goes on past it, while one after "\\" closes the string.
    for (;;) {
        const void* quote = std::memchr(m_text.data() + at, '"', m_text.size() - at);
        if (!quote) {
            Fail();
            return;
        }
        const std::size_t found = static_cast<std::size_t>(static_cast<const char*>(quote) - m_text.data());
        std::size_t backslashes = 0;
        while (found - backslashes > at && m_text[found - backslashes - 1] == '\\') ++backslashes;
        at = found + 1;
        if (backslashes % 2 == 0) break;
    }
    m_at = at;
}

bool JsonCursor::ReadEscape(std::string& out) {
    // At the backslash.
    if (m_at + 1 >= m_text.size()) return Fail();
    const char c = m_text[m_at + 1];
    m_at += 2;
    switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return Fail();
    }
    auto hex4 = [this](unsigned& code) {
        if (m_at + 4 > m_text.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(m_text[m_at + i]);
            if (digit < 0) return false;
            code = code * 16 + static_cast<unsigned>(digit);
        }
        m_at += 4;
        return true;
    };
    unsigned code = 0;
    if (!hex4(code)) return Fail();
    if (code >= 0xD800 && code < 0xDC00 && m_text.substr(m_at, 2) == "\\u") {
        const std::size_t high = m_at;
        m_at += 2;
        unsigned low = 0;
        if (hex4(low) && low >= 0xDC00 && low < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else {
            // When the second escape is not a low surrogate, m_at returns to its backslash so it
            // is read again as an escape of its own, and the lone high half becomes U+FFFD.
            m_at = high;
            code = 0xFFFD;
        }
    } else if (code >= 0xD800 && code < 0xE000) {
        code = 0xFFFD;  // half a pair
    }
    AppendUtf8(out, code);
    return true;
}

bool JsonCursor::ReadString(std::string& out) {
    out.clear();
    if (Peek() != Kind::String) return Fail();
    ++m_at;
    for (;;) {
        std::size_t run = m_at;
        while (run < m_text.size() && m_text[run] != '"' && m_text[run] != '\\') ++run;
        if (run >= m_text.size()) return Fail();
        out.append(m_text.data() + m_at, run - m_at);
        m_at = run;
        if (m_text[m_at] == '"') {
            ++m_at;
            return true;
        }
        if (!ReadEscape(out)) return false;
    }
}

bool JsonCursor::ReadNumber(double& value) {
    if (Peek() != Kind::Number) return Fail();
    const char* end = m_text.data() + m_text.size();
    // from_chars reads the longest number it can. "12x" fails because 'x' does not end a scalar,
    // while text that ends right after the number passes.
    const auto [ptr, error] = std::from_chars(m_text.data() + m_at, end, value);
    if (error != std::errc() || (ptr != end && !EndsScalar(*ptr))) return Fail();
    m_at = static_cast<std::size_t>(ptr - m_text.data());
    return true;
}

std::string_view JsonCursor::ReadScalar() {
    const Kind kind = Peek();
    if (kind != Kind::Number && kind != Kind::Literal) {
        Fail();
        return {};
    }
    const std::size_t start = m_at;
    while (m_at < m_text.size() && !EndsScalar(m_text[m_at])) ++m_at;
    return m_text.substr(start, m_at - start);
}

void JsonCursor::Skip() {
    switch (Peek()) {
        case Kind::String: SkipString(); return;
        case Kind::Number:
        case Kind::Literal: ReadScalar(); return;
        case Kind::Invalid: Fail(); return;
        case Kind::Object:
        case Kind::Array: break;
    }
    // Braces and brackets are counted together without matching their kinds. Strings are skipped
    // whole, so brackets inside them are not counted.
    int depth = 0;
    while (m_at < m_text.size()) {
        const char c = m_text[m_at];
        if (c == '"') {
            SkipString();
            continue;
        }
        ++m_at;
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return;
    }
    // Running out of text before the depth returns to zero fails the cursor.
    Fail();
}

bool JsonCursor::AtEnd() {
    SkipBlanks();
    // Blanks after the last value are allowed.
    return !m_failed && m_at == m_text.size();
}

}  // namespace skua::server
