#pragma once
// The built-in player of the story. Each frame it looks at what the story waits for, as a
// person reads the screen, and does what a person would: taps a line on once it is typed,
// answers yes, presses the button a pointer shows, walks into the place a story sensor
// watches, steers the aiming marker onto the lesson's fish, plays the reel gauge, fishes for a
// catch goal (with the built-in angler), goes to bed when the day is over, shops the guided
// purchase, fishes and sells when a talk will ask for more gold than the hero holds, orders
// the shipwright's ships. Everything
// it does goes through the player's inputs: taps on buttons and the on-screen stick.
#include <cstdint>
#include <optional>
#include <set>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/automation/autoplay_walk.h"
#include "app/automation/input_actions.h"
#include "engine/physics/shape_geometry.h"
#include "game/foundation/common_enums.h"

namespace gb {
class Object;
}

namespace gb::game {
class GameUiController;
class StoryManager;
class StoryStartSenser;
struct ST_MAT_INFO;
struct ST_RECIPE;
}  // namespace gb::game

namespace gb::app {

class GameSession;

class StoryPlayer {
public:
    // With `last`, it stops once the story has moved past that chapter part; otherwise it plays
    // on until a part this build lacks.
    // With `shots`, it keeps pictures of the chapter's moments in that folder.
    StoryPlayer(GameSession& session, std::optional<game::EN_CP_NUM> last, std::optional<std::string> shots,
                std::ostream& out);

    // True when it got to its end; otherwise the reason is printed.
    bool play();
    void print_summary() const;

private:
    static constexpr std::string_view kCheck = "GameUiController.BTN_Check";
    static constexpr double kWindowWait = 5.0;  // for a window's button to take taps (windows slide in)

    struct GiveUp : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Where the story stands: chapter, part, step, and the fish landed and gold held (the
    // progress of a catch goal or of earning a fare).
    using Place = std::tuple<game::EN_CP_NUM, game::EN_CP_IDX, int32_t, int, int32_t>;

    void frame();
    template <class Done>
    bool run_until(Done done, double seconds);
    void press_now(std::string_view handler, double timeout);
    bool try_press(std::string_view handler);

    void find_scene();
    // True once past the chapter asked for; a part this build lacks is a GiveUp.
    bool reached_end();
    void note_chapters();
    void watch_for_stalls();
    void act();
    void snap_moments();
    void snap(const std::string& moment);

    bool close_window();
    bool answer();
    bool answer_with(std::string_view caption, double timeout);
    bool tap_line();
    bool story_line_shown() const;
    bool press_awaited();
    bool follow_sensor();
    bool go_to_bed();
    bool fish_for_goal();
    bool shop_for_lesson();
    bool earn_fare(const game::StoryStartSenser& senser);
    std::optional<int> fare_of(const game::StoryStartSenser& senser) const;

    // The shipwright (autoplay_story_ship.cpp): the ship-making window's make and confirm.
    bool order_ship();
    const game::ST_RECIPE* next_ship() const;
    bool kept_for_ship(int32_t material) const;  // an EN_MAT
    // The night while the submarine is built (autoplay_story_night.cpp).
    bool sleep_for_submarine();

    // The trade (autoplay_story_trade.cpp): the shop reached through its door, its keeper's
    // answer, the purchase, the sale of what the bag holds, and the way back out.
    void buy_first_panel();
    void sell_for(int gold);
    int bag_value() const;
    int sale_value(const game::ST_MAT_INFO& slot) const;
    void talk_to_shopkeeper(std::string_view answer);
    void leave_shop(const Object* outside);
    void press_in_shop(std::string_view handler);

    void fish_once();
    void aim_at(const Object& target);
    bool talk_or_walk(const game::StoryStartSenser& senser);
    // Walks the hero into the trigger of `trigger_owner`; false when no way leads there.
    bool walk_into(const Object& trigger_owner);
    // Walks into the door of the hero's stage that leads to `stage`; false when there is none.
    bool walk_to_stage(const Object* stage);
    // Walks into `door` until it has carried the hero onto `stage`; false when it did not.
    bool go_through(const Object& door, const Object* stage);
    const Object* hero_stage() const;
    bool walk_near(const WorldShape& shape);
    bool walk_out_of(const b2AABB& box);
    bool walk_to_spot(const GroundMap::SpotCost& cost);
    static float outside(const b2AABB& box, Vec2 feet);
    std::vector<WorldShape> triggers_of(const Object& trigger_owner);
    b2AABB trigger_bounds(const Object& trigger_owner);
    void lean_into(const b2AABB& box);
    void leave_fishing();
    bool feet_inside(const std::vector<WorldShape>& shapes) const;
    bool hooked() const;
    int landed() const;
    Place place() const;
    std::string place_name() const;

    GameSession& session_;
    std::optional<game::EN_CP_NUM> last_;
    std::optional<std::string> shots_;
    std::set<std::string> snapped_;
    std::ostream& out_;
    game::StoryManager* story_ = nullptr;
    game::GameUiController* ui_ = nullptr;
    StickThumb aim_thumb_;
    int64_t first_frame_ = 0;
    int64_t since_ = 0;  // the frame the story last moved
    Place seen_{};
    game::EN_CP_NUM chapter_ = game::EN_CP_NUM::NONE;  // the last chapter the story stood in
    int barren_catches_ = 0;     // fish in a row landed for a fare that brought nothing to sell
    std::vector<int> finished_;  // whole chapters, in the order they ended
    std::string end_;
};

}  // namespace gb::app
