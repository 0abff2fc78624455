/*
 * Replaces the global operator new and delete with malloc and free, noting each request on the
 * way. One atomic total covers all threads, while a thread-local flag and tally cover the calling
 * thread between start and stop.
 */
#include "support/AllocationCounter.h"

#include <atomic>

#include <cstdlib>
#include <new>

namespace {
std::atomic<long> total{0};
thread_local bool counting = false;
thread_local long allocations = 0;

void note() {
    total.fetch_add(1, std::memory_order_relaxed);
    if (counting) ++allocations;
}

void* allocate(std::size_t size) {
    note();
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    note();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    note();
    return std::malloc(size == 0 ? 1 : size);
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

namespace engine {

long AllocationCounter::count() {
    return total.load(std::memory_order_relaxed);
}

// A second start discards the running tally, so measurements do not nest.
void AllocationCounter::start() {
    allocations = 0;
    counting = true;
}

long AllocationCounter::stop() {
    counting = false;
    return allocations;
}

} // namespace engine
