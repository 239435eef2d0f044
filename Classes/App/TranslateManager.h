// Translates chat texts into the player's language through the translation service, and remembers the results.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
struct HttpResponse;
}

class TranslateManager {
public:
    using Callback =
        std::function<void(const std::string& source, const std::string& translation, const std::string& language)>;

    using Failure = std::function<void(const std::string& source)>;

    static TranslateManager* Instance();

    void SetTranslateCallback(Callback callback) { m_callback = std::move(callback); }
    // Told when the service gives no translation of a text: the transfer failed or timed out, or the answer was an
    // error or no translation at all. Nothing is remembered then, and the callback above is not called.
    void SetFailureCallback(Failure failure) { m_failure = std::move(failure); }

    // Calls back at once when the text is remembered, later when the service answers, and never on a failure.
    void TranslateString(const std::string& text);
    void CallTranslateCallback(const std::string& source, const std::string& translation, const std::string& language);

private:
    struct Translation {
        std::string language;
        std::string text;
    };
    using Cache = std::map<std::string, Translation>;

    Cache& GetTranslateCahce(const std::string& target) { return m_caches[target]; }
    void _url_translate_finish(const std::string& source, const std::string& target,
                               const engine::HttpResponse& response);
    void TranslateFinish(const std::string& source, const std::string& target, const Translation& translation);

    Callback m_callback;
    Failure m_failure;
    std::map<std::string, Cache> m_caches;  // by target language code
};
