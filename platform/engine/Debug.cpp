/*
 * Routes messages to the current World's log, which keeps a bounded list of lines, or straight to
 * stderr when no World exists.
 */
#include "platform/engine/Debug.h"

#include "platform/engine/World.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    // The oldest line makes room for the new one. The empty check matters for a capacity of 0,
    // where erasing from an empty list would be invalid.
    if (lines_.size() >= capacity && !lines_.empty()) lines_.erase(lines_.begin());
    lines_.push_back({level, std::string(text)});
    if (echo) {
        const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
        // A string_view need not end in a null, so the length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

bool Log::Contains(std::string_view part, LogLevel level) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(part) != std::string::npos) return true;
    return false;
}

bool Log::Contains(std::string_view part) const {
    for (auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

static Log* activeLog() {
    return World::exists() ? &World::current().log() : nullptr;
}

// Without a World the text is printed untagged and not kept, so Contains() cannot find it later.
static void write(LogLevel level, std::string_view text) {
    if (Log* l = activeLog()) {
        l->Write(level, text);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

void Debug::Log(std::string_view text) {
    write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    write(LogLevel::Error, text);
}

} // namespace engine
