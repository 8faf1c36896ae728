/*
 * Passes each message to one process-wide sink, or prints it to stderr while no sink is installed.
 * The level threshold belongs to the default printing alone, so an installed sink also receives
 * INFO messages. ScopedLogCapture swaps in a sink that records and later puts the previous one
 * back, so captures can nest as long as they end in reverse order.
 */
#include "engine/log/log.h"

#include <cstdio>

namespace engine {
namespace {

ELogLevel g_defaultLevel = ELogLevel::WARNING;

void DefaultSink(ELogLevel level, std::string_view message)
{
    if (level < g_defaultLevel)
        return;
    const char* prefix = level == ELogLevel::ERROR ? "error: " : level == ELogLevel::WARNING ? "warning: " : "";
    // The explicit length is required because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

// An empty function stands for the default sink, which is how SetSink restores it.
Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}

void Write(ELogLevel level, std::string_view message)
{
    Log::Sink& sink = CurrentSink();
    if (sink)
        sink(level, message);
    else
        DefaultSink(level, message);
}

} // namespace

void Log::Info(std::string_view message) { Write(ELogLevel::INFO, message); }
void Log::Warning(std::string_view message) { Write(ELogLevel::WARNING, message); }
void Log::Error(std::string_view message) { Write(ELogLevel::ERROR, message); }

void Log::CurrentException(std::string_view context)
{
    std::string text = "exception in ";
    text += context;
    text += ": ";
    try {
        // Rethrows the exception in flight to learn its type. With none being handled, a bare
        // throw ends the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown exception";
    }
    Write(ELogLevel::ERROR, text);
}

Log::Sink Log::SetSink(Sink sink)
{
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetDefaultSinkLevel(ELogLevel level) { g_defaultLevel = level; }

ScopedLogCapture::ScopedLogCapture()
{
    // The sink holds `this`, so the capture must stay at its address while installed. The text is
    // copied because the view may not outlive the call.
    m_previous = Log::SetSink([this](ELogLevel level, std::string_view message) {
        m_entries.push_back(Entry{level, std::string(message)});
    });
}

ScopedLogCapture::~ScopedLogCapture() { Log::SetSink(std::move(m_previous)); }

int ScopedLogCapture::Count(ELogLevel level) const
{
    int count = 0;
    for (const Entry& entry : m_entries)
        count += entry.level == level ? 1 : 0;
    return count;
}

// Case-sensitive, and within single messages only. An empty fragment matches as soon as one entry
// exists.
bool ScopedLogCapture::Contains(std::string_view fragment) const
{
    for (const Entry& entry : m_entries)
        if (entry.message.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace engine
