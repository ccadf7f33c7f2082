/*
 * Text within the limit passes unchanged; longer text keeps a Utf8Prefix and gains " ...".
 */
#include "service_reply.h"

#include "core/latin1.h"

namespace skua {

std::string ClipForDisplay(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    return std::string(Utf8Prefix(text, maxBytes)) + " ...";
}

}  // namespace skua
