#include <gtest/gtest.h>

#include <functional>

#include "tests/support/trace.h"

namespace gb {
namespace {

using test::Trace;

// Records its updates and runs a switch on the first one.
class Switcher : public Component {
public:
    Switcher(Trace& trace, std::string label) : Component("Switcher"), trace_(trace), label_(std::move(label)) {}
    void Update() override {
        trace_.push_back(label_);
        if (on_update) std::exchange(on_update, nullptr)();
    }
    std::function<void()> on_update;

private:
    Trace& trace_;
    std::string label_;
};

// Components switched on, off, enabled or disabled in the middle of an update pass: the
// pass goes on in creation order, as if every component had been looked at in turn.
TEST(UpdateOrder, SwitchesDuringAPassKeepCreationOrder) {
    Trace trace;
    Engine engine;
    std::vector<Switcher*> c;
    std::vector<Object*> o;
    engine.build_scene("Fixture", [&](Engine& e) {
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
            o.push_back(&e.create_object(name));
            c.push_back(&o.back()->add_component<Switcher>(trace, name));
        }
    });
    o[4]->set_active(false);
    c[5]->set_enabled(false);
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "d"}));

    // b: switches a off and on again (already past), and c off (not yet reached);
    // c comes back, a later one joins, another leaves, all before their turn.
    trace.clear();
    c[1]->on_update = [&] {
        o[0]->set_active(false);
        o[0]->set_active(true);
        o[2]->set_active(false);
        o[4]->set_active(true);
        c[5]->set_enabled(true);
    };
    c[3]->on_update = [&] {
        o[2]->set_active(true);
        c[5]->set_enabled(false);
    };
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a", "b", "d", "e"}));

    // A parent switched off takes its children's components out; re-parenting brings them back.
    trace.clear();
    o[3]->set_parent(o[4]);
    o[4]->set_active(false);
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a", "b", "c"}));
    trace.clear();
    o[3]->set_parent(o[0]);
    engine.destroy(*o[1]);
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "d"}));
    trace.clear();
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a", "c", "d"}));
}

}  // namespace
}  // namespace gb
