// The online-event link: the configured address takes the access key and the digest in its first two "%s", and
// nothing else of the address is read as a format.
#include <gtest/gtest.h>

#include "App/OnlineEvent.h"

namespace {

struct LinkCase {
    const char* address;
    const char* link;
};

const LinkCase kLinks[] = {
    {"http://h/e?key=%s&sign=%s&", "http://h/e?key=a%2Bb%26c&sign=0f1e&"},
    {"http://h/e?sign=%s", "http://h/e?sign=a%2Bb%26c"},
    {"http://h/e?k=%s&s=%s&x=%s&n=%d&p=100%", "http://h/e?k=a%2Bb%26c&s=0f1e&x=%s&n=%d&p=100%"},
    {"http://h/%n%x", "http://h/%n%x"},
    {"", ""},
};

TEST(OnlineEvent, TheFirstTwoPlacesTakeTheKeyAndTheDigestAndEveryOtherPercentStays) {
    for (const LinkCase& test : kLinks) EXPECT_EQ(OnlineEventLink(test.address, "a+b&c", "0f1e"), test.link) << test.address;
}

TEST(OnlineEvent, ALongAddressIsNotCut) {
    const std::string address = "http://h/" + std::string(2000, 'x') + "?k=%s";
    EXPECT_EQ(OnlineEventLink(address, "k", "d"), "http://h/" + std::string(2000, 'x') + "?k=k");
}

}  // namespace
