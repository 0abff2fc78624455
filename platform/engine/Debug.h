#pragma once
// Debug log with info, warning and error lines. Tests read the captured lines.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void Write(LogLevel level, std::string_view text);
    const std::vector<LogLine>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool Contains(std::string_view part, LogLevel level) const;
    bool Contains(std::string_view part) const;
    // Lines go to standard error when set (off in tests unless asked).
    bool echo = false;
    // Oldest lines are dropped past this many.
    size_t capacity = 4096;

private:
    std::vector<LogLine> lines_;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    template <class... A> static void Log(fmt::format_string<A...> f, A&&... a) {
        Log(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A> static void LogWarning(fmt::format_string<A...> f, A&&... a) {
        LogWarning(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A> static void LogError(fmt::format_string<A...> f, A&&... a) {
        LogError(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
};

} // namespace engine
