#pragma once
// A backend for tests: it records each request and holds its reply until the
// test answers it (created, existing, an error) or never does.
#include <string>
#include <vector>

#include "engine/services/game_backend.h"
#include "engine/services/held_replies.h"

namespace gb {

struct LoginRequest {
    std::string custom_id;
    bool create_account = false;
};

class FakeBackend : public GameBackend {
public:
    explicit FakeBackend(Engine& engine) : logins_waiting_(engine), title_data_waiting_(engine) {}

    void login_with_custom_id(const std::string& custom_id, bool create_account,
                              Reply<Answer<LoginResult>> reply) override {
        logins_.push_back({custom_id, create_account});
        logins_waiting_.hold(std::move(reply));
    }
    void get_title_data(Reply<Answer<TitleData>> reply) override {
        ++title_data_requests_;
        title_data_waiting_.hold(std::move(reply));
    }

    // Each answers the oldest waiting request on the next frame; false when none waits.
    bool answer_login(Answer<LoginResult> answer) { return logins_waiting_.answer(std::move(answer)); }
    bool answer_title_data(Answer<TitleData> answer) { return title_data_waiting_.answer(std::move(answer)); }

    const std::vector<LoginRequest>& logins() const { return logins_; }
    int title_data_requests() const { return title_data_requests_; }

private:
    HeldReplies<Answer<LoginResult>> logins_waiting_;
    HeldReplies<Answer<TitleData>> title_data_waiting_;
    std::vector<LoginRequest> logins_;
    int title_data_requests_ = 0;
};

}  // namespace gb
