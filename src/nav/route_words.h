#pragma once
// The words of a flight plan's route as the network files it. Words are separated by any
// run of blanks, tabs, line ends and other control characters (C0, DEL and C1), Unicode
// space separators (the non-breaking space among them), line and paragraph separators and
// the invisible format characters U+200B..U+200D, U+2060 and U+FEFF. The text is UTF-8; a
// byte that does not decode stays part of its word.
#include <optional>
#include <string_view>
#include <vector>

namespace skua {

std::vector<std::string_view> RouteWords(std::string_view route);

// The letter of a NAT track word at words[i]: "NAT" and one letter A-Z ("NATC"), or "NAT"
// followed by a word of one letter A-Z ("NAT C"), in upper case; `i` is moved onto the
// letter's word in the second form. None for any other word ("NAT1", "NAT/", "NATEB").
std::optional<char> TrackWordLetter(const std::vector<std::string_view>& words, size_t& i);

}  // namespace skua
