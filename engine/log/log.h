// Engine log: leveled messages to one replaceable sink. The default sink writes warnings and
// errors to stderr; tests install a capture. Main thread only, like the rest of the engine.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ELogLevel { INFO, WARNING, ERROR };

class Log {
public:
    using Sink = std::function<void(ELogLevel level, std::string_view message)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs the exception currently being handled (call from inside a catch block), prefixed by
    // what was running, e.g. "Update of Player".
    static void CurrentException(std::string_view context);

    // Replaces the sink; an empty function restores the default. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // The least level the default sink prints (WARNING by default).
    static void SetDefaultSinkLevel(ELogLevel level);
};

// Captures every message while alive and restores the previous sink afterwards (tests).
class ScopedLogCapture {
public:
    struct Entry {
        ELogLevel level;
        std::string message;
    };

    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    int Count(ELogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    Log::Sink m_previous;
};

} // namespace engine
