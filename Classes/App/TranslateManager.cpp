/*
 * Answers a text from the cache of the current language when it can, and otherwise sends one HTTP
 * request for it. The target language is fixed when the request goes out and travels with it, so
 * an answer that comes after a change of language still lands in the right cache. Both routes end
 * in the same callback. A failed request reaches the failure callback alone and stores nothing.
 */
#include "App/TranslateManager.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Json.h"
#include "Engine/HttpClient.h"

namespace {

constexpr std::chrono::seconds kConnectTimeout{3};

// The service takes its texts as a JSON array, so one text goes out as an array of one, and its
// answer is read from element 0 of "data".
std::string AsJsonArray(const std::string& text) {
    Json::Value texts(Json::arrayValue);
    texts.append(text);
    return WriteJson(texts);
}

}  // namespace

TranslateManager* TranslateManager::Instance() {
    static TranslateManager manager;
    return &manager;
}

void TranslateManager::TranslateString(const std::string& text) {
    const std::string target = LanguageCode();
    const Cache& cache = GetTranslateCahce(target);
    if (const auto hit = cache.find(text); hit != cache.end()) {
        return CallTranslateCallback(text, hit->second.text, hit->second.language);
    }
    engine::HttpClient::instance().send({
        .url = Settings().translationServiceUrl +
               Format("/api/translate.php?gameId=%d&source=auto&target=%s&detect=1&texts=%s", g_GameID, target,
                      engine::percentEncode(AsJsonArray(text))),
        .connectTimeout = kConnectTimeout,
        .onResponse = [this, text,
                       target](const engine::HttpResponse& response) { _url_translate_finish(text, target, response); },
    });
}

void TranslateManager::_url_translate_finish(const std::string& source, const std::string& target,
                                             const engine::HttpResponse& response) {
    const auto root = response.succeeded ? ParseJson(response.body) : std::nullopt;
    const Json::Value* data = root && JsonMember(*root, "error").isNull() ? &JsonMember(*root, "data") : nullptr;
    if (!data || !data->isArray() || data->empty()) {
        if (m_failure) m_failure(source);
        return;
    }
    // Translation declares its language before its text, so "l" must come first here; both are
    // strings, and a swap would still compile.
    TranslateFinish(source, target, {JsonText(JsonMember((*data)[0], "l")), JsonText(JsonMember((*data)[0], "t"))});
}

void TranslateManager::TranslateFinish(const std::string& source, const std::string& target,
                                       const Translation& translation) {
    // Stored before the callback runs, so a callback that asks for the same text again is answered
    // from the cache.
    GetTranslateCahce(target)[source] = translation;
    CallTranslateCallback(source, translation.text, translation.language);
}

void TranslateManager::CallTranslateCallback(const std::string& source, const std::string& translation,
                                             const std::string& language) {
    if (m_callback) m_callback(source, translation, language);
}
