#pragma once
// The desktop's backend: every sign-in with an identifier succeeds, and the title
// data is read from a JSON file of the content folder at each request.
#include <filesystem>
#include <string_view>

#include "engine/services/game_backend.h"

namespace gb {

struct LocalBackendSettings {
    // Relative paths are taken from the content folder.
    std::filesystem::path title_data_file = "config/title_data.json";
};

class LocalBackend : public GameBackend {
public:
    explicit LocalBackend(Engine& engine, LocalBackendSettings settings = {})
        : engine_(engine), settings_(std::move(settings)) {}

    void login_with_custom_id(const std::string& custom_id, bool create_account,
                              Reply<Answer<LoginResult>> reply) override;
    void get_title_data(Reply<Answer<TitleData>> reply) override;

private:
    Answer<TitleData> read_title_data() const;

    Engine& engine_;
    LocalBackendSettings settings_;
};

// The title data of a JSON object whose every value is a string; an error otherwise.
Answer<TitleData> parse_title_data(std::string_view json);

}  // namespace gb
