/*
 * Compares the MD5 digests of CMD5::MDString with known ones, in lowercase hexadecimal.
 */
#include <gtest/gtest.h>

#include "Encrypt/CMD5.h"

TEST(CMD5, MatchesThePublishedVectors) {
    // The lengths run from 0 to 80 bytes; with padding, the last two need a second 64-byte block.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(CMD5::MDString(text), digest) << text;
}
