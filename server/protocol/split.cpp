/*
 * Collects pieces by repeated find; once no delimiter remains, the rest of the text is the last
 * piece, so empty text gives one empty piece.
 */
#include "protocol/split.h"

namespace skua::server {

std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(delimiter);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + delimiter.size());
    }
}

}  // namespace skua::server
