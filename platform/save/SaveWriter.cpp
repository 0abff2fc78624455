/*
 * Passes snapshots to one writer thread by swapping buffers under a mutex. Submit swaps into
 * waiting_, run() swaps that into writing_ and runs the job with the lock released, so Submit need
 * not wait for a write. Results and log lines go back under the lock, where Wait and TakeLines
 * pick them up.
 */
#include "platform/save/SaveWriter.h"

#include <utility>

namespace engine {

// thread_ is declared last, so the mutex, conditions and flags that run() uses exist before it
// starts.
SaveWriter::SaveWriter(Job job) : job_(std::move(job)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void SaveWriter::Submit(SaveSnapshot& snapshot) {
    {
        std::lock_guard lock(mutex_);
        std::swap(snapshot, waiting_);
        hasWaiting_ = true;
    }
    work_.notify_one();
}

bool SaveWriter::busy() {
    std::lock_guard lock(mutex_);
    return hasWaiting_ || writingNow_;
}

bool SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !hasWaiting_ && !writingNow_; });
    return lastWritten_;
}

bool SaveWriter::TakeLines(Lines& out) {
    if (!hasLines_.load(std::memory_order_acquire)) return false;
    std::lock_guard lock(mutex_);
    for (LogLine& line : lines_)
        out.push_back(std::move(line));
    lines_.clear();
    hasLines_.store(false, std::memory_order_release);
    return true;
}

void SaveWriter::run() {
    Lines lines;
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return hasWaiting_ || stopping_; });
        // Nothing waiting here means stopping_ is set; a snapshot still waiting at destruction is
        // written before the thread ends.
        if (!hasWaiting_) return;
        std::swap(waiting_, writing_);
        hasWaiting_ = false;
        writingNow_ = true;
        lock.unlock();

        const bool written = job_(writing_, lines);

        lock.lock();
        writingNow_ = false;
        lastWritten_ = written;
        if (!lines.empty()) {
            for (LogLine& line : lines)
                lines_.push_back(std::move(line));
            lines.clear();
            hasLines_.store(true, std::memory_order_release);
        }
        if (!hasWaiting_) idle_.notify_all();
    }
}

} // namespace engine
