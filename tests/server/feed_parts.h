#pragma once
// A network feed's text cut around its pilots, so that each pilot's object can be changed or
// copied while every other byte of the real feed stays as it was.
#include <string>
#include <string_view>
#include <vector>

namespace skua::server::test {

// What comes before the first pilot's object, each pilot's object, what comes after the last.
struct FeedParts {
    std::string head;
    std::vector<std::string> pilots;
    std::string tail;

    std::string Join() const;
};
// The parts of a version-3 feed; all of it in `head` when it has no pilots' array.
FeedParts SplitFeed(std::string_view feed);
// Where the value of a member of the JSON object `object` stands (offset and length); the
// offset is npos when it has none.
std::pair<std::size_t, std::size_t> ValueSpan(std::string_view object, std::string_view key);
// The text of a member of the object as written ("52.5", "\"BAW1\""); "" when it has none.
std::string_view MemberOf(std::string_view object, std::string_view key);
// Sets the value of a member of the object to a JSON value as written; nothing when the
// object has no such member.
void SetMember(std::string& object, std::string_view key, std::string_view value);

}  // namespace skua::server::test
