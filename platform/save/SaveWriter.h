#pragma once

#include "platform/engine/Debug.h"
#include "platform/save/SaveSnapshot.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A thread of its own that writes snapshots of a save file, one at a time, so the frame that asks
// for a save only hands its snapshot over. A snapshot handed over while another is being written
// waits; a newer one replaces a waiting one (it holds everything the older one did), so at most one
// write follows the current one.
//
// The log lines of a write are kept for the main thread to log (the log is the main thread's).
class SaveWriter {
public:
    using Lines = std::vector<LogLine>;
    // Runs on the writer thread for each snapshot: true when it was written; its log lines go into
    // `lines`.
    using Job = std::function<bool(const SaveSnapshot& snapshot, Lines& lines)>;

    explicit SaveWriter(Job job);
    // Writes what is still waiting, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands `snapshot` over; it gets spare buffers back in exchange, so nothing is copied.
    void Submit(SaveSnapshot& snapshot);
    // True while a snapshot waits or is being written.
    bool busy();
    // Returns once nothing waits or is being written: false when the last write failed.
    bool Wait();
    // Moves the lines of the writes finished so far into `out`; false when there were none.
    bool TakeLines(Lines& out);

private:
    void run();

    Job job_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    SaveSnapshot waiting_;
    SaveSnapshot writing_;
    bool hasWaiting_ = false;
    bool writingNow_ = false;
    bool stopping_ = false;
    bool lastWritten_ = true;
    Lines lines_;
    std::atomic<bool> hasLines_ = false;
    std::thread thread_;
};

} // namespace engine
