#pragma once
// A first-in first-out queue on a ring that keeps its room: once it has held its most, pushing and
// popping allocate nothing (a double-ended queue frees and allocates a block each time its ends
// cross one). Pushes at the back, pops at the front, reads both ends, walks front to back.
// Popping resets the slot to a fresh value, so a popped reference or string holds nothing.
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T> class Queue {
public:
    template <class Q, class V> class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<V>;
        using difference_type = std::ptrdiff_t;
        using pointer = V*;
        using reference = V&;

        Iter() = default;
        Iter(Q* q, size_t i) : q_(q), i_(i) {}
        V& operator*() const { return (*q_)[i_]; }
        V* operator->() const { return &(*q_)[i_]; }
        Iter& operator++() {
            ++i_;
            return *this;
        }
        Iter operator++(int) {
            Iter was = *this;
            ++i_;
            return was;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }

    private:
        Q* q_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = Iter<Queue, T>;
    using const_iterator = Iter<const Queue, const T>;

    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    T& front() { return ring_[head_]; }
    const T& front() const { return ring_[head_]; }
    T& back() { return at(count_ - 1); }
    const T& back() const { return at(count_ - 1); }
    T& operator[](size_t i) { return at(i); }
    const T& operator[](size_t i) const { return at(i); }

    void push_back(T value) { emplace_back(std::move(value)); }
    template <class... Args> T& emplace_back(Args&&... args) {
        if (count_ == ring_.size()) grow();
        T& slot = ring_[(head_ + count_) & (ring_.size() - 1)];
        slot = T(std::forward<Args>(args)...);
        ++count_;
        return slot;
    }
    void pop_front() {
        ring_[head_] = T();
        head_ = (head_ + 1) & (ring_.size() - 1);
        --count_;
    }
    void clear() {
        while (!empty())
            pop_front();
        head_ = 0;
    }
    // Shortens from the back, or lengthens with fresh values.
    void resize(size_t n) {
        while (count_ > n) {
            back() = T();
            --count_;
        }
        while (count_ < n)
            emplace_back();
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, count_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

private:
    T& at(size_t i) { return ring_[(head_ + i) & (ring_.size() - 1)]; }
    const T& at(size_t i) const { return ring_[(head_ + i) & (ring_.size() - 1)]; }

    // Doubles the ring (a power of two, so wrapping is a mask), the front moved to slot 0.
    void grow() {
        std::vector<T> bigger(ring_.empty() ? 8 : ring_.size() * 2);
        for (size_t i = 0; i < count_; ++i)
            bigger[i] = std::move(at(i));
        ring_.swap(bigger);
        head_ = 0;
    }

    std::vector<T> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};

} // namespace engine
