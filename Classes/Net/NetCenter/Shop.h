// Requests. Purchases, the month card and refill packs.
#pragma once

void RequestClaimMonthCardAward();
void RequestGiftInfo();
