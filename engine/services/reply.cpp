/*
 * Hands the task to Engine::post here, because reply.h only forward-declares Engine.
 */
#include "engine/services/reply.h"

#include "engine/engine.h"

namespace gb {

void post_to_next_frame(Engine& engine, std::function<void()> task) {
    engine.post(std::move(task));
}

}  // namespace gb
