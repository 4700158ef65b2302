#include "platform/i18n/translations.h"

#include <map>
#include <memory>

#include "platform/core/log.h"
#include "platform/i18n/message_catalog.h"

namespace tank::i18n {
namespace {

struct State {
    std::map<std::string, std::span<const uint8_t>, std::less<>> Registered;
    std::unique_ptr<MessageCatalog> Catalog;
    std::string Language;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Translations::Register(std::string language, std::span<const uint8_t> mo) {
    Shared().Registered[std::move(language)] = mo;
}

void Translations::UseWritten() {
    State& state = Shared();
    state.Catalog.reset();
    state.Language.clear();
}

Status Translations::Use(std::string_view language) {
    UseWritten();
    State& state = Shared();
    const auto registered = state.Registered.find(language);
    if (registered == state.Registered.end())
        return Error{fmt::format("No translation into '{}' is built in", language)};
    Result<MessageCatalog> catalog =
        MessageCatalog::FromMo(registered->second, fmt::format("catalog of language '{}'", language));
    if (!catalog) return Error{catalog.Message()};
    state.Catalog = std::make_unique<MessageCatalog>(std::move(*catalog));
    state.Language = language;
    Log::Info("Texts in '{}' ({} translations)", language, state.Catalog->Size());
    return {};
}

const std::string& Translations::Language() { return Shared().Language; }

std::string_view Translations::Translate(std::string_view text) {
    const State& state = Shared();
    if (!state.Catalog) return text;
    const std::string* translated = state.Catalog->Find(text);
    return translated ? std::string_view(*translated) : text;
}

}  // namespace tank::i18n
