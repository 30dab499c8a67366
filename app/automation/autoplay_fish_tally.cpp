/*
 * Turns the running counts of casts and per-kind bites, landings and losses into text for a
 * stream. Totals are summed from the per-kind map at each call, so no stored total can drift from
 * it.
 */
#include "app/automation/autoplay_fish_tally.h"

#include <cstdio>

namespace gb::app {
namespace {

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The early return also keeps the unsigned subtraction from wrapping: a text as wide as the column
// or wider goes out whole, pushing the rest of its row right.
std::string padded(std::string text, size_t width, bool right) {
    if (text.size() >= width) return text;
    const std::string pad(width - text.size(), ' ');
    return right ? pad + text : text + pad;
}

}  // namespace

int FishTally::landed() const {
    int total = 0;
    for (const auto& [name, kind] : kinds_)
        total += kind.landed;
    return total;
}

int FishTally::lost() const {
    int total = 0;
    for (const auto& [name, kind] : kinds_)
        total += kind.lost;
    return total;
}

void FishTally::print_summary(std::ostream& out, double game_seconds) const {
    int bites = 0;
    for (const auto& [name, kind] : kinds_)
        bites += kind.bites;
    out << "fished: " << casts_ << " casts, " << bites << " bites, " << landed() << " landed, " << lost()
        << " lost in " << fixed(game_seconds, 1) << " s of game time\n";
}

void FishTally::print_table(std::ostream& out) const {
    constexpr size_t kName = 20, kNumber = 7;
    out << padded("kind", kName, false) << padded("bites", kNumber, true) << padded("landed", kNumber, true)
        << padded("rate", kNumber, true) << '\n';
    for (const auto& [name, kind] : kinds_) {
        // A kind with no bites shows 0% instead of dividing by zero. Multiplying by 100.0 first
        // keeps the division in floating point: 2 landed of 3 bites gives 66.67, printed as 67%.
        const double rate = kind.bites > 0 ? 100.0 * kind.landed / kind.bites : 0.0;
        out << padded(name, kName, false) << padded(std::to_string(kind.bites), kNumber, true)
            << padded(std::to_string(kind.landed), kNumber, true)
            << padded(fixed(rate, 0) + "%", kNumber, true) << '\n';
    }
}

}  // namespace gb::app
