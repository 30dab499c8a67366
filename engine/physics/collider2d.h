#pragma once
// A 2D collider: a shape on an object, solid or a trigger. Its world placement follows the
// object's whole transform chain (position, rotation, scale); a circle's radius grows with the
// longer scaled axis. The kinds (circle, box, polygon, edge) are in
// collider_shapes.h. A collider takes part while it is enabled on an active object.
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_math.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/physics/shape_geometry.h"

namespace gb {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger) { trigger_ = trigger; }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset);

    const std::string& tag() const;
    // The body that carries this collider: the nearest enabled Rigidbody2D on its object or above.
    Rigidbody2D* attached_rigidbody() const;
    // Placement as of the last fixed step or overlap query.
    WorldShape world_shape() const { return {pieces_, b2Transform(b2Vec2_zero, b2Rot(0.0f))}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Collider2D(std::string type_name) : Component(std::move(type_name)) {}
    // Appends the convex pieces of the shape, placed in the world by frame.
    virtual void build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const = 0;
    // The shape changed: the next placement builds it again.
    void reshaped() { placed_chain_.clear(); }

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    bool trigger_ = false;
    Vec2 offset_;

    // Kept by the physics world.
    uint64_t order_ = 0;         // creation order: fixes the order of callbacks
    uint64_t registration_ = 0;  // nonzero while in the world; new each time it joins
    int32_t proxy_ = b2_nullNode;
    bool placed_ = false;             // the object's transform was finite at the last placement
    std::vector<ShapePiece> pieces_;  // in world coordinates
    // The transforms of the object and its parents, and the offset, it was last placed with.
    std::vector<Transform> placed_chain_;
    Vec2 placed_offset_;
    b2AABB bounds_{b2Vec2_zero, b2Vec2_zero};
    uint64_t placement_ = 0;  // new each time the shape is built again
    // On a moving body: whether its shape met each collider it was tested against at the last
    // step, with the placements both had then; a pair where neither was placed again since
    // meets as it did.
    struct Met {
        const Collider2D* other;
        uint64_t own_placement;
        uint64_t other_placement;
        bool overlap;
    };
    std::vector<Met> met_;
    std::vector<Met> meeting_now_;
    Rigidbody2D* body_ = nullptr;  // valid during a step only
};

}  // namespace gb
