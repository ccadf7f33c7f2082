// Request heads and query strings as they arrive from workstations and from anything else.
#include <gtest/gtest.h>

#include "http/query.h"
#include "http/request_head.h"

namespace skua::server {
namespace {

TEST(RequestHead, LengthEndsAtTheBlankLine) {
    EXPECT_EQ(HeadLength("GET / HTTP/1.1\r\nHost: a\r\n\r\nNEXT"), 27u);
    EXPECT_EQ(HeadLength("GET / HTTP/1.1\nHost: a\n\nNEXT"), 24u);
    EXPECT_EQ(HeadLength("GET / HTTP/1.1\r\nHost: a\r\n"), std::string_view::npos);
    const std::string_view head = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
    for (std::size_t searched = 0; searched < head.size(); ++searched) {
        ASSERT_EQ(HeadLength(head.substr(0, searched)), std::string_view::npos);
        EXPECT_EQ(HeadLength(head, searched), head.size()) << "arrived in two pieces, split at " << searched;
    }
}

TEST(RequestHead, ReadsTargetAndConnectionRules) {
    struct Case {
        const char* name;
        const char* head;
        const char* path;
        const char* query;
        bool keepAlive;
        bool hasBody;
    };
    const Case cases[] = {
        {"plain 1.1", "GET /Corvel/cgi-php/search.php?callsign=BAW1 HTTP/1.1\r\nHost: h\r\n\r\n",
         "/Corvel/cgi-php/search.php", "callsign=BAW1", true, false},
        {"1.1 asked to close", "GET /a HTTP/1.1\r\nConnection: Close\r\n\r\n", "/a", "", false, false},
        {"1.0 closes by default", "GET /a?x=1 HTTP/1.0\r\n\r\n", "/a", "x=1", false, false},
        {"1.0 keep-alive", "GET /a HTTP/1.0\r\nconnection: keep-alive\r\n\r\n", "/a", "", true, false},
        {"raw blanks in the target", "GET /a?fcid=SHANWICK TRACK C&user=x HTTP/1.1\r\n\r\n", "/a",
         "fcid=SHANWICK TRACK C&user=x", true, false},
        {"announced body", "GET /a HTTP/1.1\r\nContent-Length: 5\r\n\r\n", "/a", "", true, true},
        {"chunked body", "GET /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "/a", "", true, true},
        {"empty body", "GET /a HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "/a", "", true, false},
    };
    for (const Case& c : cases) {
        const auto head = ParseRequestHead(c.head);
        ASSERT_TRUE(head) << c.name;
        EXPECT_EQ(head->method, "GET") << c.name;
        EXPECT_EQ(head->path, c.path) << c.name;
        EXPECT_EQ(head->query, c.query) << c.name;
        EXPECT_EQ(head->keepAlive, c.keepAlive) << c.name;
        EXPECT_EQ(head->hasBody, c.hasBody) << c.name;
    }
}

TEST(RequestHead, RefusesWhatIsNotAnHttpRequest) {
    const char* heads[] = {
        "",
        "GET\r\n\r\n",
        "GET / HTTP/2.0\r\n\r\n",
        "GET noslash HTTP/1.1\r\n\r\n",
        "GET  HTTP/1.1\r\n\r\n",
        "G(T / HTTP/1.1\r\n\r\n",
        "GET / HTTP/1.1\r\nno colon here\r\n\r\n",
        "GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
        "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n",
    };
    for (const char* head : heads) EXPECT_FALSE(ParseRequestHead(head)) << head;
}

TEST(Query, DecodesEveryValue) {
    const auto params = ParseQuery("fcid=SHANWICK%20TRACK%20C&note=A%26B%3DC+D&empty=&name=Jos%C3%A9", 16);
    ASSERT_TRUE(params) << params.reason();
    EXPECT_EQ(params->Find("fcid"), "SHANWICK TRACK C");
    EXPECT_EQ(params->Find("note"), "A&B=C+D") << "a plus sign stays a plus sign";
    EXPECT_EQ(params->Find("empty"), "");
    EXPECT_EQ(params->Find("name"), "Jos\xC3\xA9");
    EXPECT_FALSE(params->Find("missing"));
}

TEST(Query, EncodingRoundTrips) {
    const std::string value = "HANDOFF||SHANWICK TRACK C||A&B=C+D%||Jos\xC3\xA9";
    EXPECT_EQ(PercentEncode("A b|&"), "A%20b%7C%26");
    EXPECT_EQ(PercentDecode(PercentEncode(value)), value);
}

TEST(Query, RefusesMalformedQueries) {
    struct Case {
        const char* query;
        std::size_t maxPairs;
        const char* error;
    };
    const Case cases[] = {
        {"a=%4", 16, "Malformed escape in query"},     {"a=%G1", 16, "Malformed escape in query"},
        {"a=1&a=2", 16, "A query key is given twice"}, {"a", 16, "Malformed query"},
        {"a=1&b=2&c=3", 2, "Too many query keys"},
    };
    for (const Case& c : cases) {
        const auto params = ParseQuery(c.query, c.maxPairs);
        EXPECT_FALSE(params) << c.query;
        EXPECT_EQ(params.reason(), c.error) << c.query;
    }
}

}  // namespace
}  // namespace skua::server
