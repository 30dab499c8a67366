/*
 * Reads the title's outside links from a JSON file and builds mail links. Load fetches the text
 * and Parse fills the fields; failures are logged and leave links at their defaults, so callers
 * get a usable object either way.
 */
#include "game/title/contact_links.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace gb::game {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

ContactLinks ContactLinks::Parse(std::string_view text, std::string_view source) {
    // With exceptions off, malformed text yields a discarded value, which the object check below
    // also catches.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        log::error(std::string(source) + " is not a JSON object; the title opens no links");
        return {};
    }
    ContactLinks links;
    // Each field is read on its own, so one bad entry does not cost the others.
    const auto read = [&](const char* field, std::string& out) {
        const auto it = root.find(field);
        if (it != root.end() && it->is_string()) {
            out = it->get<std::string>();
        } else {
            log::error(std::string(source) + ": \"" + field +
                       "\" is missing or not a string; that link stays off");
        }
    };
    read("store_page", links.store_page);
    read("support_mail", links.support_mail);
    read("social_page", links.social_page);
    read("chat_invite_ja", links.chat_invite_ja);
    read("chat_invite_en", links.chat_invite_en);
    return links;
}

ContactLinks ContactLinks::Load(const Resources& resources) {
    const auto text = resources.load_file(std::string(LINKS_FILE));
    if (!text) {
        log::error(std::string(LINKS_FILE) + " cannot be read; the title opens no links");
        return {};
    }
    return Parse(*text, LINKS_FILE);
}

std::string PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Unsigned, because a negative char would give a negative index into HEX.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes "%20", and byte 0xE3 becomes "%E3".
            // Multi-byte characters are encoded byte by byte.
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    // The address goes in as given, keeping its '@'. Encoding the subject and body stops an '&' in
    // them from starting a new field.
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}

}  // namespace gb::game
