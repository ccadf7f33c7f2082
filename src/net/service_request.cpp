/*
 * Builds a request URL from the service base, the script name and each key with its
 * percent-encoded value.
 */
#include "service_request.h"

#include "core/url_text.h"

namespace skua {

std::string ServiceRequestUrl(const Settings& settings, std::string_view script, const std::vector<QueryPair>& query) {
    std::string url = settings.ServiceBase();
    url += script;
    // The first pair follows '?' and each later one '&'; keys go in unencoded, and an empty query
    // adds no '?'.
    char joint = '?';
    for (const auto& [key, value] : query) {
        url += joint;
        url += key;
        url += '=';
        url += PercentEncode(value);
        joint = '&';
    }
    return url;
}

}  // namespace skua
