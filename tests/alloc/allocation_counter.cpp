/*
 * Sends the plain forms of operator new through one malloc-based function that counts calls while
 * a switch is on, and pairs them with deletes that call free. Turning the switch on keeps the old
 * count, so a fresh measurement resets it first. Where nothing is replaced the count stays zero.
 */
#include "tests/alloc/allocation_counter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define GB_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GB_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef GB_COUNT_ALLOCATIONS
#define GB_COUNT_ALLOCATIONS 1
#endif

namespace gb::test {
namespace {

bool counting = false;
int64_t counted = 0;

}  // namespace

bool allocation_counting_available() {
    return GB_COUNT_ALLOCATIONS != 0;
}
void set_allocation_counting(bool on) {
    counting = on;
}
int64_t allocations_counted() {
    return counted;
}
void reset_allocation_count() {
    counted = 0;
}

#if GB_COUNT_ALLOCATIONS
void* counted_allocation(std::size_t size) {
    if (counting) ++counted;
    // malloc may return null for zero bytes, which would look like exhausted memory here, so one
    // byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
#endif

}  // namespace gb::test

#if GB_COUNT_ALLOCATIONS
// The plain forms; the aligned ones keep the library's own pair.
void* operator new(std::size_t size) {
    return gb::test::counted_allocation(size);
}
void* operator new[](std::size_t size) {
    return gb::test::counted_allocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
