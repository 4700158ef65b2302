/*
 * Turns a dump of the screen into at most one tap. Shown elements are first folded into buttons,
 * each with its label, number and lock; the choice is then made from those buttons by a fixed
 * priority, with level buttons last.
 */
#include "game/autoplay/screen_taps.h"

#include <charconv>
#include <string_view>

#include "platform/i18n/translations.h"

namespace tank::game::autoplay {
namespace {

using nlohmann::json;

/// A shown button with what is drawn inside it.
struct Button {
    std::string Path;
    glm::vec2 Centre{0.0f};
    std::string Label;
    std::optional<int> Number;
    bool Locked = false;
};

// The whole text must be one number that fits an int: "12" gives 12, while "12/30", "x3" and an
// empty text give nothing.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Shown(const json& element) { return element.value("shown", false); }

std::string Text(const json& element) {
    auto text = element.find("text");
    return text != element.end() && text->is_string() ? text->get<std::string>() : std::string();
}

/// Buttons in draw order; an element drawn after a button under its path belongs to it.
std::vector<Button> ButtonsOf(const json& screen) {
    std::vector<Button> buttons;
    for (const json& element : screen.value("elements", json::array())) {
        if (!Shown(element)) continue;
        const std::string path = element.value("path", "");
        if (element.value("kind", "") == "Button") {
            // Skipped buttons are not added, so their own texts find no owner below and are
            // dropped too.
            if (!element.value("interactable", true)) continue;
            const json& rect = element["rect"];
            // The rectangle is x, y, width, height: {100, 40, 60, 20} is tapped at (130, 50).
            buttons.push_back(
                {path,
                 {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2},
                 {},
                 std::nullopt,
                 false});
            continue;
        }
        // Only the latest button can own an element, which is why draw order matters. The added
        // slash keeps "Menu/Play2/Text" from being taken as part of "Menu/Play".
        if (buttons.empty() || path.rfind(buttons.back().Path + "/", 0) != 0) continue;
        Button& owner = buttons.back();
        if (element.value("sprite", "") == kLockPicture) owner.Locked = true;
        const std::string text = Text(element);
        if (text.empty()) continue;
        // The first number fills Number. A second one falls through to Label if that is still
        // empty, and the button then no longer passes as a level button.
        if (std::optional<int> number = ParseNumber(text); number && !owner.Number) owner.Number = number;
        else if (owner.Label.empty()) owner.Label = text;
    }
    return buttons;
}

const Button* Labelled(const std::vector<Button>& buttons, std::string_view label) {
    // Labels on the screen are already translated, so the key is translated before comparing.
    const std::string_view shown = i18n::Translations::Translate(label);
    for (const Button& button : buttons)
        if (button.Label == shown) return &button;
    return nullptr;
}

std::optional<int> CoinsShown(const json& screen) {
    for (const json& element : screen.value("elements", json::array())) {
        const std::string path = element.value("path", "");
        if (Shown(element) && path.size() >= 11 && path.compare(path.size() - 11, 11, "Coins/Count") == 0)
            return ParseNumber(Text(element));
    }
    return std::nullopt;
}

}  // namespace

// The first shown element at the path decides; if its text is not a plain number the result is
// empty.
std::optional<int> NumberAt(const json& screen, const std::string& path) {
    for (const json& element : screen.value("elements", json::array()))
        if (Shown(element) && element.value("path", "") == path) return ParseNumber(Text(element));
    return std::nullopt;
}

std::optional<Tap> ChooseTap(const json& screen, std::optional<int> wantedLevel) {
    const std::vector<Button> buttons = ButtonsOf(screen);
    // A revive button settles the choice here, so no later rule runs while it shows. With 50 coins
    // and a price of 30 it revives; with 20 coins, or either number unreadable, it restarts if
    // that button is there.
    if (const Button* revive = Labelled(buttons, kReviveLabel)) {
        const Button* restart = Labelled(buttons, kRestartLabel);
        const std::optional<int> coins = CoinsShown(screen);
        if (coins && revive->Number && *coins >= *revive->Number) return Tap{TapKind::Revive, revive->Centre, 0};
        if (restart) return Tap{TapKind::Restart, restart->Centre, 0};
        return std::nullopt;
    }
    if (const Button* claim = Labelled(buttons, kClaimLabel)) return Tap{TapKind::Claim, claim->Centre, 0};
    if (const Button* start = Labelled(buttons, kStartLabel)) return Tap{TapKind::Start, start->Centre, 0};
    const Button* best = nullptr;
    for (const Button& button : buttons) {
        // A level button carries a number and no other text.
        if (!button.Number || !button.Label.empty() || button.Locked) continue;
        if (wantedLevel && *button.Number == *wantedLevel) return Tap{TapKind::Level, button.Centre, *button.Number};
        // Kept as the fallback when the wanted level is absent or locked: from open levels 3, 7
        // and 5 it picks 7.
        if (!best || *button.Number > *best->Number) best = &button;
    }
    if (best) return Tap{TapKind::Level, best->Centre, *best->Number};
    return std::nullopt;
}

}  // namespace tank::game::autoplay
