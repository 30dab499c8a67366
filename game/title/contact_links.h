#pragma once
// The addresses the title opens: the store page, the support mail, the social page and the
// community chat invites (one for Japanese players, one for everyone else). They are
// configuration, read from content/config/links.json.
#include <string>
#include <string_view>

namespace gb {
class Resources;
}

namespace gb::game {

struct ContactLinks {
    static constexpr std::string_view LINKS_FILE = "config/links.json";

    std::string store_page;
    std::string support_mail;  // a bare address: support@example.com
    std::string social_page;
    std::string chat_invite_ja;
    std::string chat_invite_en;

    // A missing or malformed file, or a field that is not a string, is reported in one
    // log line and leaves those links empty; an empty link is never opened.
    static ContactLinks Parse(std::string_view json, std::string_view source);
    static ContactLinks Load(const Resources& resources);
};

// Every byte outside the unreserved URI characters as %XX (UTF-8 bytes one by one).
std::string PercentEncode(std::string_view text);

// A mailto link to `address` with the subject and body percent-encoded.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace gb::game
