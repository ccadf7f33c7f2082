/*
 * Decodes reply bodies to CR LF text and splits that text back into lines.
 */
#include "reply_text.h"

#include "latin1.h"
#include "text.h"

namespace skua {

std::string ReplyText(std::string_view body) { return ReplaceAll(Latin1ToUtf8(body), "\n", "\r\n"); }

std::vector<std::string> ReplyLines(std::string_view text) {
    std::vector<std::string> lines;
    // Pieces end at each CR LF; trailing text after the last one is dropped.
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        lines.emplace_back(text.substr(start, end - start));
    return lines;
}

}  // namespace skua
