/*
 * Answers sign-in and title data requests locally, without a network. Sign-in checks only that the
 * identifier is not empty and echoes the create flag back. Title data goes from the content folder
 * through read_title_data() and parse_title_data(), which return errors as values, so
 * get_title_data() logs a failure once and passes it on. Replies leave through send_later(),
 * failures included.
 */
#include "engine/services/local_backend.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace gb {

void LocalBackend::login_with_custom_id(const std::string& custom_id, bool create_account,
                                        Reply<Answer<LoginResult>> reply) {
    if (custom_id.empty()) {
        log::error("backend: sign-in refused: the identifier is empty");
        reply.send_later(engine_, Answer<LoginResult>::failure("the identifier is empty"));
        return;
    }
    // There is no account store on the desktop: an identifier is new exactly when the game says so.
    log::info(create_account ? "backend: signed in with a new account" : "backend: signed in");
    reply.send_later(engine_, Answer<LoginResult>::success({.newly_created = create_account}));
}

void LocalBackend::get_title_data(Reply<Answer<TitleData>> reply) {
    Answer<TitleData> answer = read_title_data();
    if (!answer.ok()) log::error("backend: " + answer.error);
    reply.send_later(engine_, std::move(answer));
}

Answer<TitleData> LocalBackend::read_title_data() const {
    // Used only in messages; load_file() gets the path as configured.
    const std::string where = (engine_.resources().content_dir() / settings_.title_data_file).string();
    const auto text = engine_.resources().load_file(settings_.title_data_file);
    if (!text) return Answer<TitleData>::failure("cannot read the title data file " + where);
    Answer<TitleData> answer = parse_title_data(*text);
    // The parser knows nothing of files, so the path is put in front of its message here.
    if (!answer.ok()) answer.error = "title data file " + where + ": " + answer.error;
    return answer;
}

Answer<TitleData> parse_title_data(std::string_view json) {
    // With exceptions off, a syntax error yields a discarded value, which must be tested before
    // anything else.
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return Answer<TitleData>::failure("not valid JSON");
    if (!document.is_object()) return Answer<TitleData>::failure("not a JSON object");
    TitleData data;
    for (const auto& [key, value] : document.items()) {
        // One wrong value rejects the whole document: {"a":"1","b":2} fails and names "b", while
        // {} succeeds with an empty map.
        if (!value.is_string())
            return Answer<TitleData>::failure("the value of \"" + key + "\" is not a string");
        data.emplace(key, value.get<std::string>());
    }
    return Answer<TitleData>::success(std::move(data));
}

}  // namespace gb
