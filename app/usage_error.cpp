/*
 * Quotes text by writing it as a JSON string, with invalid UTF-8 replaced instead of throwing.
 */
#include "app/usage_error.h"

#include <nlohmann/json.hpp>

namespace gb::app {

std::string in_quotes(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace gb::app
