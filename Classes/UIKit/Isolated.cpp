/*
 * Wraps the text between a first-strong isolate and the mark that closes it.
 */
#include "UIKit/Isolated.h"

std::string Isolated(std::string_view name) {
    constexpr std::string_view kFirstStrongIsolate = "\u2068", kPopDirectionalIsolate = "\u2069";
    return std::string(kFirstStrongIsolate).append(name).append(kPopDirectionalIsolate);
}
