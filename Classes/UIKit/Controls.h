// What every screen does to its controls, one line each. A `Controls` is a cheap view of a frame, a canvas, a cell or a
// list row. Paths are dotted, and the empty path is the viewed control itself.
//
//     const Controls ui(frame);
//     ui.SetTextId("Header.Title", kTitle);
//     ui.OnClick("BuyButton", this, &ShopFrame::_buyClicked);
//     ui.FillList("Offers", offers, [&](Controls row, const Offer& offer) {
//         row.SetImage("Icon", offer.icon);
//         row.SetNumber("Price", offer.price);
//         row.OnClick("", this, &ShopFrame::_offerClicked, offer.id);
//     });
//
// A control that is missing or of the wrong class is reported, which fails a test, and the call does nothing. A view of
// nothing does nothing and reports nothing, so no result needs checking on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "Data/Text.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

struct ListFill {
    bool keepOffset = false;  // stay where the player has scrolled to
    std::string templateName = "";
};

class Controls {
public:
    Controls() = default;
    Controls(D_Control* root) : m_root(root) {}
    Controls(const D_Frame* frame) : m_root(frame ? frame->GetRoot() : nullptr) {}

    explicit operator bool() const { return m_root != nullptr; }
    D_Control* Root() const { return m_root; }
    // The view of a control further in.
    Controls In(std::string_view path) const;
    // The same view, for controls that a layout may leave out.
    Controls Optional() const;

    template <class T = D_Control>
    T* Find(std::string_view path) const {
        T* control = FindOptional<T>(path);
        if (!control) report(path);
        return control;
    }
    template <class T = D_Control>
    T* FindOptional(std::string_view path) const {
        return dynamic_cast<T*>(lookUp(path));
    }

    // Turns touch on and binds the handler, which takes the `D_Control*` or nothing; `tag` is for it to read back.
    // Inside a list, the end of a drag is no click.
    template <class Target, class Method>
    D_Control* OnClick(std::string_view path, Target* target, Method method,
                       std::optional<int> tag = std::nullopt) const {
        return bind(path, D_UI_EvtType::Click, D_Callback(target, method), tag);
    }
    template <class Target, class Method>
    D_Control* On(D_UI_EvtType kind, std::string_view path, Target* target, Method method,
                  std::optional<int> tag = std::nullopt) const {
        return bind(path, kind, D_Callback(target, method), tag);
    }

    // Of any control that has a text. The text is shown as it is, also by a rich label.
    void SetText(std::string_view path, const std::string& text) const;
    // A text of the text table; a rich label reads its markup.
    void SetTextId(std::string_view path, TextId id) const;
    // For a rich label; see `D_RichLabel::Escape`.
    void SetMarkup(std::string_view path, const std::string& markup) const;
    // Plain digits: an id, a level, a rank, or a figure whose screen writes it bare.
    void SetNumber(std::string_view path, int64_t number) const;
    // A count shown to the player (gold, a price, a reward, power, wealth), grouped in thousands (`FormatCount`).
    void SetCount(std::string_view path, int64_t count) const;
    std::string GetText(std::string_view path) const;
    void SetColor(std::string_view path, engine::Color3 color) const;
    void SetStyle(std::string_view path, int labelStyle) const;

    // An empty name clears the image.
    void SetImage(std::string_view path, const std::string& file) const;
    // Of an image, or of every image in a canvas.
    void SetGray(std::string_view path, bool gray) const;
    // Of either kind of bar.
    void SetProgress(std::string_view path, int value, int maximum) const;

    void SetVisible(std::string_view path, bool visible) const;
    void SetEnabled(std::string_view path, bool enabled) const;
    void SetTag(std::string_view path, int tag) const;
    // Moves the control to the opposite side of its canvas.
    void Mirror(std::string_view path) const;

    // Replaces the rows and calls `fill(Controls row, int index)` for each. Rows are reused: set all that can differ.
    template <class Fill>
    D_ListBox* FillList(std::string_view path, int count, Fill fill, const ListFill& options = {}) const {
        D_ListBox* list = buildList(path, count, options);
        for (int index = 0; list && index < count; ++index) fill(Controls(list->Data(index)), index);
        return list;
    }
    // The same with `fill(Controls row, entry)`.
    template <std::ranges::forward_range Entries, class Fill>
    D_ListBox* FillList(std::string_view path, Entries&& entries, Fill fill, const ListFill& options = {}) const {
        auto next = std::ranges::begin(entries);
        const auto count = static_cast<int>(std::ranges::distance(entries));
        return FillList(
            path, count, [&](Controls row, int) { fill(row, *next++); }, options);
    }

    // The index of the list row that is, or holds, the control; -1 outside a list.
    static int RowIndex(const D_Control* control);

private:
    D_Control* lookUp(std::string_view path) const;
    void report(std::string_view path) const;
    D_Control* bind(std::string_view path, D_UI_EvtType kind, const D_Callback& callback, std::optional<int> tag) const;
    D_ListBox* buildList(std::string_view path, int count, const ListFill& options) const;

    D_Control* m_root = nullptr;
    bool m_optional = false;
};
