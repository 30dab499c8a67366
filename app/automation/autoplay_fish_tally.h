#pragma once
// What the angler counts: casts, and per fish kind the bites, the fish landed and lost.
#include <map>
#include <ostream>
#include <string>

namespace gb::app {

class FishTally {
public:
    void cast() { ++casts_; }
    void bite(const std::string& kind) { ++kinds_[kind].bites; }
    void landed(const std::string& kind) { ++kinds_[kind].landed; }
    void lost(const std::string& kind) { ++kinds_[kind].lost; }

    int casts() const { return casts_; }
    int landed() const;
    int lost() const;

    // One line: casts, bites, landed, lost and the game time taken.
    void print_summary(std::ostream& out, double game_seconds) const;
    // Per kind, in name order: bites, landed and the share of bites landed.
    void print_table(std::ostream& out) const;

private:
    struct Kind {
        int bites = 0;
        int landed = 0;
        int lost = 0;
    };
    int casts_ = 0;
    std::map<std::string, Kind> kinds_;
};

}  // namespace gb::app
