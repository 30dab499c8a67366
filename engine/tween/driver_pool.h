#pragma once
// Reused blocks for tween drivers, so making a tween once warm allocates nothing. A
// driver too big for a block lives on the heap; either way its handle frees it.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/tween/tween_driver.h"

namespace gb {

class DriverPool {
public:
    static constexpr size_t kBlockSize = 192;

    // Frees a driver into the pool it came from, or deletes it when it has none.
    struct Release {
        DriverPool* pool = nullptr;
        void operator()(TweenDriver* driver) const {
            if (!pool) {
                delete driver;
                return;
            }
            driver->~TweenDriver();
            pool->free_.push_back(driver);
        }
    };
    using Handle = std::unique_ptr<TweenDriver, Release>;

    DriverPool() = default;
    DriverPool(const DriverPool&) = delete;
    DriverPool& operator=(const DriverPool&) = delete;

    template <class Driver, class... Args>
    Handle make(Args&&... args) {
        if constexpr (sizeof(Driver) > kBlockSize || alignof(Driver) > alignof(std::max_align_t)) {
            return Handle(new Driver(std::forward<Args>(args)...), Release{});
        } else {
            void* block = take();
            try {
                return Handle(::new (block) Driver(std::forward<Args>(args)...), Release{this});
            } catch (...) {
                free_.push_back(block);
                throw;
            }
        }
    }

private:
    struct alignas(std::max_align_t) Block {
        std::byte bytes[kBlockSize];
    };
    void* take() {
        if (free_.empty()) {
            blocks_.push_back(std::make_unique<Block>());
            return blocks_.back().get();
        }
        void* block = free_.back();
        free_.pop_back();
        return block;
    }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<void*> free_;
};

}  // namespace gb
