#pragma once
// The game's backend service: anonymous sign-in under a custom identifier, and
// the title data (a map of strings). Answers reach their listener on a later
// frame; a backend that never answers is a possible outcome too.
#include <map>
#include <string>

#include "engine/services/answer.h"
#include "engine/services/reply.h"

namespace gb {

struct LoginResult {
    bool newly_created = false;  // false: the identifier already had an account
};

using TitleData = std::map<std::string, std::string, std::less<>>;

class GameBackend {
public:
    virtual ~GameBackend() = default;
    // With `create_account` an account is made for an identifier that has none.
    // The identifier is a credential: implementations never log it.
    virtual void login_with_custom_id(const std::string& custom_id, bool create_account,
                                      Reply<Answer<LoginResult>> reply) = 0;
    virtual void get_title_data(Reply<Answer<TitleData>> reply) = 0;
};

}  // namespace gb
