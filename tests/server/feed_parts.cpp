/*
 * Cuts a feed's JSON text by byte offsets from JsonCursor: the text before the first pilot object,
 * each pilot object, and the text after the last. Join writes ",\n    " between pilots in place of
 * whatever separators stood there. ValueSpan locates a top-level member's value, and MemberOf and
 * SetMember read or replace it in place.
 */
#include "feed_parts.h"

#include "feed/json_cursor.h"

namespace skua::server::test {

namespace {
using Kind = JsonCursor::Kind;
}  // namespace

// Looks only at the object's own members, skipping nested values whole, and returns the first
// member whose name matches.
std::pair<std::size_t, std::size_t> ValueSpan(std::string_view object, std::string_view key) {
    JsonCursor json(object);
    if (!json.EnterObject()) return {std::string_view::npos, 0};
    std::string_view found;
    while (json.NextMember(found)) {
        json.Peek();
        const std::size_t start = json.Offset();
        json.Skip();
        if (found == key) return {start, json.Offset() - start};
    }
    return {std::string_view::npos, 0};
}

std::string FeedParts::Join() const {
    std::string feed = head;
    for (std::size_t i = 0; i < pilots.size(); ++i) {
        if (i > 0) feed += ",\n    ";
        feed += pilots[i];
    }
    return feed + tail;
}

FeedParts SplitFeed(std::string_view feed) {
    FeedParts parts{std::string(feed), {}, ""};
    JsonCursor json(feed);
    if (!json.EnterObject()) return parts;
    std::string_view key;
    while (json.NextMember(key) && key != "pilots") json.Skip();
    // A feed without a "pilots" member, or with a non-array one, comes back whole in `head` with
    // no pilots.
    if (key != "pilots" || json.Peek() != Kind::Array) return {std::string(feed), {}, ""};
    json.EnterArray();
    // Starting `end` just inside the array means an empty array splits into a head up to that
    // point and a tail from it.
    std::size_t end = json.Offset();
    parts.head = feed.substr(0, end);
    while (json.NextElement()) {
        const std::size_t from = json.Offset();
        json.Skip();
        // On the first pilot, the head is cut again at the object's start, so any whitespace
        // before it stays in the head.
        if (parts.pilots.empty()) parts.head = feed.substr(0, from);
        end = json.Offset();
        parts.pilots.emplace_back(feed.substr(from, end - from));
    }
    // A parse failure anywhere in the array gives the whole feed back in `head`, dropping any
    // pilots already cut.
    if (json.Failed()) return {std::string(feed), {}, ""};
    parts.tail = feed.substr(end);
    return parts;
}

std::string_view MemberOf(std::string_view pilot, std::string_view key) {
    const auto [start, length] = ValueSpan(pilot, key);
    return start == std::string_view::npos ? std::string_view() : pilot.substr(start, length);
}

void SetMember(std::string& pilot, std::string_view key, std::string_view value) {
    const auto [start, length] = ValueSpan(pilot, key);
    if (start != std::string_view::npos) pilot.replace(start, length, value);
}

}  // namespace skua::server::test
