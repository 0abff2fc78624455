#pragma once
// Counts operator new calls, for checking that warm frames allocate nothing. Linking this in
// replaces the global allocator of the executable that uses it.
namespace engine {

class AllocationCounter {
public:
    // Every operator new so far, on any thread.
    static long count();
    // This thread's operator new calls between start() and stop().
    static void start();
    static long stop();
};

} // namespace engine
