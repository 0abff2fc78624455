#pragma once
// Counts operator new calls on this thread between start() and stop(), for checking that warm
// frames allocate nothing.
namespace engine {

class AllocationCounter {
public:
    static void start();
    static long stop();
};

} // namespace engine
