// Requests. The mailbox.
#pragma once

#include <cstdint>
#include <string_view>

// Mail is listed by page, while reading, deleting and taking goods address one mail by its id.
void RequestSendEmail(int64_t receiverId, std::string_view title, std::string_view text);
void RequestEmailInfo(int page);
void RequestDeleteEmailInfo(int mailId);
void RequestReadEmail(int mailId);
void RequestEmailGoods(int mailId);
void RequestGoodsEmailInfo();
