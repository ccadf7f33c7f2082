#include "split.h"

namespace skua {

std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter) {
    if (delimiter.empty()) return {text};
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t pos; (pos = text.find(delimiter, start)) != std::string_view::npos; start = pos + delimiter.size())
        pieces.push_back(text.substr(start, pos - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace skua
