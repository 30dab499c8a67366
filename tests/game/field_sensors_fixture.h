#pragma once
// The real game scene with a stage of its own for field sensors: objects placed by class and
// properties as a map would, the sensors attached by the builder, and the hero walked onto them.
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider_shapes.h"
#include "engine/world/map_object_properties.h"
#include "game/field/main_player_controller.h"
#include "game/title/load_manager.h"
#include "game/world/chest_senser.h"
#include "game/world/field_messages.h"
#include "game/world/field_sensor_builder.h"
#include "game/world/stage_name_view.h"
#include "tests/game/field_fixture.h"

namespace gb::game::test {

// Records what the message window would be asked to say.
class MessageProbe final : public FieldMessages {
public:
    void PUB_MessageOn(const gb::Object* speaker, std::string_view key) override {
        said.push_back((speaker ? speaker->name() : std::string("?")) + ":" + std::string(key));
    }
    void PUB_MessageOff(const gb::Object* speaker) override {
        said.push_back((speaker ? speaker->name() : std::string("?")) + ":off");
    }
    std::vector<std::string> said;
};

// Records what the new-item window would announce.
class NewItemProbe final : public NewItemNotice {
public:
    void PUB_OpenItem(ItemPara::EN_ITEM kind, int32_t value) override { shown.emplace_back(kind, value); }
    std::vector<std::pair<ItemPara::EN_ITEM, int32_t>> shown;
};

class SensorField : public FieldFixture {
public:
    // Far out at sea, away from everything the first island holds.
    static constexpr gb::Vec3 ORIGIN{-200.0f, -200.0f, 0.0f};

    // Starts the scene (after the test has filled the save store, if it wants).
    void Begin() {
        StartAndSettle();
        hero = Find("Player").get_component<MainPlayerController>();
        stage = &engine.create_object("TESTSTAGE");
    }

    // A trigger of `size` units at `at` (from ORIGIN), of the class, with the properties.
    gb::Object& Place(const std::string& name, const char* type, gb::MapProperties props, gb::Vec2 at,
                      gb::Vec2 size = {1.0f, 1.0f}) {
        gb::Object& o = engine.create_object(name, stage);
        o.set_position({ORIGIN.x + at.x, ORIGIN.y + at.y, 0.0f});
        o.add_component<gb::MapObjectProperties>(type, std::move(props));
        o.add_component<gb::Rigidbody2D>(gb::BodyType::Static);
        o.add_component<gb::BoxCollider2D>(size).set_trigger(true);
        return o;
    }
    gb::Object& Point(const std::string& name, gb::Vec2 at) {
        gb::Object& o = engine.create_object(name, stage);
        o.set_position({ORIGIN.x + at.x, ORIGIN.y + at.y, 0.0f});
        return o;
    }

    FieldSensors Attach(MainLockChestCross* lock = nullptr) {
        FieldSensorLinks links;
        links.ui = ui;
        links.hero = hero;
        links.load = ui->m_LoadManager;
        links.banner = Find(std::string(StageNameView::OBJECT_NAME)).get_component<StageNameView>();
        links.audio = ui->m_AudioMng;
        links.messages = &messages;
        links.new_item = &items;
        links.lock = lock;
        FieldSensors sensors = AttachFieldSensors(engine, *stage, links);
        engine.run_frame();  // the sensors start
        return sensors;
    }

    // Puts the hero at `at` (from ORIGIN) and lets the contacts run.
    void WalkTo(gb::Vec2 at) {
        hero->object().set_position({ORIGIN.x + at.x, ORIGIN.y + at.y, 0.0f});
        engine.run_seconds(0.1);
    }

    gb::Vec2 HeroAt() const {
        const gb::Vec3 p = hero->object().position();
        return {p.x - ORIGIN.x, p.y - ORIGIN.y};
    }

    MainPlayerController* hero = nullptr;
    gb::Object* stage = nullptr;
    MessageProbe messages;
    NewItemProbe items;
};

// Properties from name and value pairs.
inline gb::MapProperties Props(std::initializer_list<std::pair<const char*, gb::MapPropertyValue>> values) {
    gb::MapProperties props;
    for (const auto& [name, value] : values)
        props.set(name, value);
    return props;
}

}  // namespace gb::game::test
