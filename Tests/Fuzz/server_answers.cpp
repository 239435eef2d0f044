// Answers of any kind and any content, as the server could send them, into a game that is in its city.
// Each message of the input: a row of the handler table (two bytes, taken modulo its size), the length of the
// body (two bytes) and the body, which arrives enciphered where the row expects it so.
#include <vector>

#include "Input.h"
#include "Net/HandlerTable.h"
#include "Net/NetMessage.h"
#include "Support/Driver.h"

namespace {

Driver& Game() {
    static Driver* game = [] {
        auto* driver = new Driver();
        driver->enterCity();
        return driver;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Driver& game = Game();
    FuzzInput input(data, size);
    while (!input.empty()) {
        const MsgHandlerEntry& row = g_MsgHandlerTable[input.take<uint16_t>() % g_MsgHandlerTable.size()];
        const auto body = input.piece(kMaxMessageSize - sizeof(AnswerHead));
        std::vector<uint8_t> bytes(sizeof(AnswerHead));
        bytes.insert(bytes.end(), body.begin(), body.end());
        const AnswerHead head{static_cast<uint16_t>(bytes.size()), row.id};
        std::memcpy(bytes.data(), &head, sizeof head);
        MessageBuffer message(bytes);
        if (row.enciphered) g_pNetMessage->EncryptMsg(message.body());
        g_pNetMessage->Dispatch(message);
    }
    game.frame();
    return 0;
}
