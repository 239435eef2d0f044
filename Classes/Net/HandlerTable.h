// Which function handles which answer. Each feature's source in Net/NetCenter/ holds its own rows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Net/Messages/Wire.h"

struct MsgHandlerEntry {
    uint16_t id;
    void (*handler)(const MessageBuffer& message);
    bool enciphered = false;  // deciphered before the call
};

using HandlerRows = std::span<const MsgHandlerEntry>;

extern const std::vector<MsgHandlerEntry> g_MsgHandlerTable;

// The first row with this id, or null.
const MsgHandlerEntry* FindMsgHandler(uint16_t id);

template <class Answer>
Answer AnswerOf(void (*handler)(const Answer&));

// The row of `void Handler(const MSG_RESP_X&)`, under that structure's id unless another is given.
template <auto Handler, class Answer = decltype(AnswerOf(Handler))>
constexpr MsgHandlerEntry Row(uint16_t id = Answer::kId) {
    return {id, [](const MessageBuffer& message) { Handler(message.as<Answer>()); }};
}

extern const HandlerRows kLoginAnswers;
extern const HandlerRows kRoleAnswers;
extern const HandlerRows kShopAnswers;
extern const HandlerRows kChatAnswers;
extern const HandlerRows kFriendAnswers;
extern const HandlerRows kMailAnswers;
extern const HandlerRows kTaskAnswers;
extern const HandlerRows kBuildingAnswers;
extern const HandlerRows kSoldierAnswers;
extern const HandlerRows kMagicAnswers;
extern const HandlerRows kHeroAnswers;
extern const HandlerRows kEquipmentAnswers;
extern const HandlerRows kRacingAnswers;
extern const HandlerRows kDungeonAnswers;
extern const HandlerRows kInstanceAnswers;
extern const HandlerRows kBattleAnswers;
extern const HandlerRows kTeamDungeonAnswers;
extern const HandlerRows kTeamDefendAnswers;
extern const HandlerRows kBest3Answers;
extern const HandlerRows kGuildAnswers;
extern const HandlerRows kFlameAnswers;
extern const HandlerRows kGuildBattleAnswers;
extern const HandlerRows kTerritoryAnswers;
extern const HandlerRows kSandTableAnswers;
extern const HandlerRows kItemAnswers;
extern const HandlerRows kActivityAnswers;
