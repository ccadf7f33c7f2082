#pragma once
// A reader that walks JSON text in place and takes out only the values asked for: no tree
// is built, so a read costs no memory beyond the values kept, and the parts skipped cost
// little more than a scan for their quotes and brackets. It is lenient where leniency is
// harmless (a missing comma between members is not noticed) and never reads past the text.
#include <string>
#include <string_view>

namespace skua::server {

class JsonCursor {
public:
    enum class Kind { Object, Array, String, Number, Literal, Invalid };

    explicit JsonCursor(std::string_view text) : m_text(text) {}

    // The kind of the value at the cursor (blanks skipped).
    Kind Peek();
    // Steps into the object or array at the cursor; false (and failed) when it is none.
    bool EnterObject();
    bool EnterArray();
    // The next member of the object entered last: its key as written (escapes not decoded),
    // the cursor then on its value, which the caller reads or skips. False at the closing
    // brace (stepped over) or when the text is broken.
    bool NextMember(std::string_view& key);
    // Whether the array entered last has another element, the cursor then on it. False at
    // the closing bracket (stepped over) or when the text is broken.
    bool NextElement();
    // The string at the cursor with its escapes decoded; false (and failed) when it is none.
    bool ReadString(std::string& out);
    // The number at the cursor; false (and failed) when it is none.
    bool ReadNumber(double& value);
    // The number or literal at the cursor as written.
    std::string_view ReadScalar();
    // Steps over the value at the cursor, whatever it is.
    void Skip();
    // Whether only blanks are left after the values read.
    bool AtEnd();

    bool Failed() const { return m_failed; }
    // Where the cursor is in the text: after a value read or skipped, just past it.
    std::size_t Offset() const { return m_at; }

private:
    void SkipBlanks();
    bool Fail();
    // Steps over a string whose opening quote is at the cursor.
    void SkipString();
    bool ReadEscape(std::string& out);

    std::string_view m_text;
    std::size_t m_at = 0;
    bool m_failed = false;
};

}  // namespace skua::server
