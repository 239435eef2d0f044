// The activity news: the current web events and, for the one chosen, its time, description and prizes, with a button
// to the gem shop or to the event's page.
#pragma once

#include <string>

#include "UIKit/FormBase.h"

struct T_ActivityInfo;

class NewActivityFrame : public FormBase {
public:
    static NewActivityFrame* Instance();
    static NewActivityFrame* m_pThis;

    NewActivityFrame();

    // The event's page with the account's key: "?signed_key=" or, after a query, "&signed_key=", the key
    // percent-encoded. Any length.
    static std::string SignedLink(const std::string& url, const std::string& accessKey);
    // Listed when open-ended or when its window holds `now`.
    static bool IsCurrent(const T_ActivityInfo& activity, int64_t now);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _selItem(D_Control* item);
    void _itemClick(D_Control* item);
    void _onClick(D_Control* sender);

    D_Control* m_selected = nullptr;
};
