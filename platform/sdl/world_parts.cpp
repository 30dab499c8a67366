/*
 * Sorts the live components of the object tree into one list per kind, then merges sprites and
 * tile layers into a single sorted draw list. The walk carries the sorting group down from parent
 * to child, and the draw list is rebuilt from the kept lists on each call, so changes in
 * visibility or order need no new walk. The lists hold plain pointers into the tree, so refresh
 * has to run before they are read.
 */
#include "platform/sdl/world_parts.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/color_look.h"
#include "engine/render/light_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/tile_layer.h"

namespace gb::sdl {

void WorldParts::refresh(const Engine& engine) {
    if (engine_ == &engine && version_ == engine.world_version()) return;
    engine_ = &engine;
    version_ = engine.world_version();
    sprites_.clear();
    tiles_.clear();
    lines_.clear();
    particles_.clear();
    lights_.clear();
    looks_.clear();
    for (const auto& root : engine.roots())
        collect(*root, nullptr);
}

void WorldParts::collect(const Object& object, const SortingGroup* group) {
    // An inactive object ends the walk here, so its children are left out as well.
    if (!object.active_self()) return;
    for (const auto& c : object.components()) {
        // This separate first pass lets a group cover sprites that stand before it among the
        // components. A group handed down from above is kept, so nested groups change nothing.
        if (!group && c->enabled() && c->world_piece() == WorldPiece::SortingGroup)
            group = static_cast<const SortingGroup*>(c.get());
    }
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        Component* piece = c.get();
        switch (piece->world_piece()) {
            case WorldPiece::Sprite: sprites_.push_back({static_cast<SpriteRenderer*>(piece), group}); break;
            case WorldPiece::Tiles: tiles_.push_back(static_cast<TileLayer*>(piece)); break;
            case WorldPiece::Line: lines_.push_back(static_cast<LineRenderer*>(piece)); break;
            case WorldPiece::Particles: particles_.push_back(static_cast<ParticleEmitter*>(piece)); break;
            case WorldPiece::Light: lights_.push_back(static_cast<Light2D*>(piece)); break;
            case WorldPiece::Look: looks_.push_back(static_cast<ColorLook*>(piece)); break;
            case WorldPiece::SortingGroup:
            case WorldPiece::None: break;
        }
    }
    for (const auto& child : object.children())
        collect(*child, group);
}

const std::vector<WorldPicture>& WorldParts::pictures_in_order() {
    pictures_.clear();
    uint32_t block = 0;
    uint32_t found = 0;
    for (TileLayer* t : tiles_) {
        if (t->visible()) pictures_.push_back({{t->sorting_layer(), t->sorting_order(), block, 0}, found, nullptr, t});
        ++block;
        ++found;
    }
    // A group's sprites were found one after another, so they share the block of the first.
    const SortingGroup* last_group = nullptr;
    for (const GroupedSprite& s : sprites_) {
        // After two tile layers (blocks 0 and 1), sprites grouped none, G, G, none get blocks 3,
        // 4, 4, 5. Hidden pieces still advance the numbers.
        if (!s.group || s.group != last_group) ++block;
        last_group = s.group;
        if (s.sprite->visible()) pictures_.push_back({sprite_draw_key(*s.sprite, s.group, block), found, s.sprite, nullptr});
        ++found;
    }
    // The order found breaks every tie, so the unstable sort (which needs no buffer) draws as a
    // stable one would.
    std::sort(pictures_.begin(), pictures_.end(), [](const WorldPicture& a, const WorldPicture& b) {
        if (draws_before(a.key, b.key)) return true;
        if (draws_before(b.key, a.key)) return false;
        return a.found < b.found;
    });
    return pictures_;
}

}  // namespace gb::sdl
