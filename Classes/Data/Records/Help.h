// The help pages and the preset chat lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Text.h"

struct T_HelpInfo {
    TextId NameID{};
    TextId TextID{};
};

struct T_GuideHelpInfo {
    uint8_t Level{};
    uint8_t ID{};  // its group
    uint8_t State{};
    TextId CommentID{};
    TextId CommentID1{};
    std::string ImageIcon;
};

struct T_SocialChatInfo {
    int ID{};
    std::vector<TextId> Text;
};
