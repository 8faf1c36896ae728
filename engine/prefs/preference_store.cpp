#include "engine/prefs/preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/codec/json.h"
#include "engine/log/log.h"

namespace engine {

namespace {

// JSON has no NaN or infinity, so such floats are stored as {"float": "NaN" | "Infinity" | "-Infinity"}.
constexpr const char* kFloatTag = "float";

// How many "<file>.corrupt-<time>[-n]" names one second may use before moving aside gives up.
constexpr int kMaxAsideNames = 100;

Json EncodeValue(const Json& value)
{
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        const double d = value.get<double>();
        const char* text = std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
        Json tagged = Json::object();
        tagged[kFloatTag] = text;
        return tagged;
    }
    if (value.is_number_float()) {
        return codec::FloatToJson(static_cast<float>(value.get<double>()));
    }
    return value;
}

Json DecodeValue(const Json& value)
{
    if (value.is_object() && value.size() == 1 && value.contains(kFloatTag) && value[kFloatTag].is_string()) {
        const std::string& text = value[kFloatTag].get_ref<const std::string&>();
        if (text == "NaN") {
            return Json(std::numeric_limits<double>::quiet_NaN());
        }
        if (text == "Infinity") {
            return Json(std::numeric_limits<double>::infinity());
        }
        if (text == "-Infinity") {
            return Json(-std::numeric_limits<double>::infinity());
        }
    }
    return value; // anything else is kept as it is, so a save does not lose it
}

enum class EFileRead { READ, MISSING, FAILED };

// Reads the whole store file. FAILED (with *error) is a fault of the device, not of the contents:
// too many open files, permission denied, an I/O error, a folder in the file's place.
EFileRead ReadStoreFile(const std::filesystem::path& path, std::string& text, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return EFileRead::MISSING;
        *error = "it cannot be opened: " + std::string(std::strerror(errno));
        return EFileRead::FAILED;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = "reading it failed: " + std::string(std::strerror(errno));
            ::close(fd);
            return EFileRead::FAILED;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return EFileRead::READ;
}

// Well-formed UTF-8: no overlong forms, no surrogate halves, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Saved records are mostly ASCII: eight bytes at a time while none has its high bit.
        constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
        while (text.size() - i >= sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & kHighBits) != 0)
                break;
            i += sizeof word;
        }
        if (i == text.size())
            break;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        } else {
            return false;
        }
        if (text.size() - i < length)
            return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// The text with bytes outside printable ASCII written as \xNN, for messages.
std::string Printable(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
            out += escaped;
        }
    }
    return out;
}

std::string UtcStamp(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y%m%dT%H%M%SZ", &parts);
    return buffer;
}

} // namespace

// The values as JSON, with the storage their file text is written into from save to save.
class PreferenceStore::Values {
public:
    const Json* Find(std::string_view key) const
    {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
    void Put(std::string_view key, Json value);
    // The file text of the values, in storage kept from save to save.
    std::string& Serialise();

    std::map<std::string, Json, std::less<>> map;

private:
    // The serializer writes straight into text; it cannot move, so it lives behind a pointer.
    struct FileText {
        std::string text;
        nlohmann::detail::serializer<Json> serializer{nlohmann::detail::output_adapter<char>(text), ' ',
                                                      Json::error_handler_t::replace};
        Json key = std::string(); // each key in turn, as a JSON string
    };
    std::unique_ptr<FileText> m_fileText; // made at the first save to a file
};

// One thread that replaces the store file with the snapshots the store hands it, newest first: a
// snapshot that still waits when a newer one comes is dropped. Everything the two threads share is
// behind m_mutex; the file writer, the hook and the text being written belong to the writer thread.
class PreferenceStore::Writer {
public:
    Writer(const std::filesystem::path& target, BeforeRenameHook hook) :
          m_file(target),
          m_hook(std::move(hook)),
          m_thread([this] { Run(); })
    {}
    // Writes what still waits, then ends the thread.
    ~Writer()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The snapshot of version goes in the waiting place; text gets back the storage of the one
    // it replaces (or of an earlier written one), so that a steady save allocates nothing.
    void Hand(std::string& text, std::uint64_t version)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            std::swap(m_waiting, text);
            m_waitingVersion = version;
            m_hasWaiting = true;
        }
        m_wake.notify_one();
    }
    void Wait() const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_hasWaiting && !m_busy; });
    }
    bool Busy() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_hasWaiting || m_busy;
    }
    std::uint64_t Saved() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_saved;
    }
    std::optional<std::string> Error() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_failed ? std::optional<std::string>(m_error) : std::nullopt;
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_hasWaiting || m_stop; });
            if (!m_hasWaiting)
                return;
            std::swap(m_writing, m_waiting);
            const std::uint64_t version = m_waitingVersion;
            m_hasWaiting = false;
            m_busy = true;
            lock.unlock();
            std::string error;
            const bool written = m_file.Write(m_writing, &error, m_hook);
            lock.lock();
            m_busy = false;
            m_failed = !written;
            if (written) {
                m_saved = std::max(m_saved, version);
                m_error.clear();
            } else {
                m_error = "preferences not saved: " + error;
            }
            m_idle.notify_all();
        }
    }

    AtomicFileWriter m_file;
    BeforeRenameHook m_hook;
    std::string m_writing;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;         // a snapshot waits, or the writer is to stop
    mutable std::condition_variable m_idle; // nothing waits and nothing is being written
    std::string m_waiting;
    std::uint64_t m_waitingVersion = 0;
    bool m_hasWaiting = false;
    bool m_busy = false;
    bool m_stop = false;
    std::uint64_t m_saved = 0;
    bool m_failed = false;
    std::string m_error;

    std::thread m_thread; // last: it starts once the members above are made
};

PreferenceStore::PreferenceStore() : m_values(std::make_unique<Values>()) {}
PreferenceStore::~PreferenceStore() { m_writer.reset(); }
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

PreferenceStore PreferenceStore::Open(const std::filesystem::path& folder, PreferenceStoreOptions options)
{
    PreferenceStore store;
    store.m_options = std::move(options);
    store.m_path = folder / store.m_options.fileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        store.RefuseSaving("Preferences cannot be kept in " + folder.string() + " (" +
                           (ec ? ec.message() : std::string("not a folder")) + "); changes will not be saved.");
    } else {
        store.LoadFolder(folder);
    }
    if (!store.m_statusMessage.empty())
        Log::Warning(store.m_statusMessage);
    return store;
}

void PreferenceStore::LoadFolder(const std::filesystem::path& folder)
{
    std::string lockError;
    const EFolderLock lock = m_lock.TryLock(folder, &lockError);
    if (lock == EFolderLock::LOCKED) {
        RemoveStaleTemporaries();
        LoadFile(true);
        return;
    }
    // Without the lock there may be a writer: read what is there, touch nothing.
    RefuseSaving(lock == EFolderLock::TAKEN
                     ? "The preference folder " + folder.string() +
                         " is in use by another store (another copy of the game or a tool); "
                         "preferences are only read here and changes will not be saved."
                     : "The preference folder " + folder.string() + " cannot be locked for writing (" + lockError +
                         "); preferences are only read here and changes will not be saved.");
    LoadFile(false);
}

void PreferenceStore::RefuseSaving(const std::string& message)
{
    m_status = EPrefsStatus::READ_ONLY;
    m_statusMessage += (m_statusMessage.empty() ? "" : " ") + message;
}

void PreferenceStore::RemoveStaleTemporaries() const
{
    // Called by the folder's writer only: no other writer can be between writing a temporary file
    // and renaming it, so a temporary file is one left by a save that stopped before its rename. The
    // store file is the previous whole version, so the leftover is of no use.
    const std::string prefix = TemporaryFilePrefix(m_path);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 && entry.is_regular_file(ec)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

void PreferenceStore::LoadFile(bool writer)
{
    std::string text;
    std::string problem;
    const EFileRead read = ReadStoreFile(m_path, text, &problem);
    if (read == EFileRead::MISSING) {
        if (writer)
            m_status = EPrefsStatus::NEW;
        return;
    }
    if (read == EFileRead::FAILED) {
        // Says nothing about the contents, which may well be the player's good file: keep it.
        m_fileUnreadable = true;
        RefuseSaving("The preference file " + m_path.string() + " could not be read (" + problem +
                     "); it is left as it is, preferences start empty and will not be saved.");
        return;
    }
    const std::optional<Json> json = codec::ParseJson(text, &problem);
    if (!json || !json->is_object()) {
        const std::string reason = !json
            ? "it is not valid JSON: " + problem
            : std::string("it holds a JSON ") + codec::JsonKindName(*json) + " instead of an object";
        if (writer) {
            MoveAside(reason);
            return;
        }
        m_fileUnreadable = true;
        RefuseSaving("The preference file " + m_path.string() + " cannot be used (" + reason + ").");
        return;
    }
    for (const auto& [key, value] : json->items()) {
        m_values->map.insert_or_assign(key, DecodeValue(value));
    }
    if (writer)
        m_status = EPrefsStatus::LOADED;
}

void PreferenceStore::MoveAside(const std::string& reason)
{
    const auto now = m_options.clock ? m_options.clock() : std::chrono::system_clock::now();
    const std::string base = m_path.string() + ".corrupt-" + UtcStamp(now);
    std::filesystem::path target = base;
    std::error_code ec;
    // Earlier moved-aside files are never replaced; a free name is looked for among a bounded few.
    for (int n = 2; std::filesystem::exists(target, ec) && n <= kMaxAsideNames; ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (std::filesystem::exists(target, ec) || std::rename(m_path.c_str(), target.c_str()) != 0) {
        m_fileUnreadable = true;
        RefuseSaving("The preference file " + m_path.string() + " could not be read (" + reason +
                     ") and could not be moved aside; preferences start empty and will not be saved "
                     "until the file is repaired or removed.");
        return;
    }
    m_movedAside = target;
    m_status = EPrefsStatus::RECOVERED;
    m_statusMessage = "The preference file " + m_path.string() + " could not be read (" + reason +
        "); it was moved to " + target.string() + " and preferences start empty.";
    ++m_version; // the next save writes a fresh, readable file
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_values->Find(key) != nullptr; }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    const Json* value = m_values->Find(key);
    if (value == nullptr || !value->is_number_integer()) {
        return defaultValue;
    }
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
    }
    const auto v = value->get<std::int64_t>();
    const bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(v) : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    const Json* value = m_values->Find(key);
    if (value == nullptr || !value->is_number_float()) {
        return defaultValue;
    }
    return static_cast<float>(value->get<double>());
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const Json* value = m_values->Find(key);
    if (value == nullptr || !value->is_string()) {
        return std::string(defaultValue);
    }
    return value->get_ref<const std::string&>();
}

bool PreferenceStore::CheckText(std::string_view key, std::string_view value)
{
    // JSON text carries only valid UTF-8; writing anything else would change it, and two keys that
    // differ only in invalid bytes would come back as one.
    const bool badKey = !IsValidUtf8(key);
    if (badKey || !IsValidUtf8(value)) {
        m_lastError = "preference \"" + Printable(key) + "\" not set: its " + (badKey ? "key" : "value") +
            " is not valid UTF-8 text";
        Log::Error(m_lastError);
        return false;
    }
    return true;
}

void PreferenceStore::Values::Put(std::string_view key, Json value)
{
    const auto it = map.find(key);
    if (it == map.end()) {
        map.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

bool PreferenceStore::SetInt(std::string_view key, int value)
{
    if (!CheckText(key, {}))
        return false;
    m_values->Put(key, Json(static_cast<std::int64_t>(value)));
    ++m_version;
    return true;
}

bool PreferenceStore::SetFloat(std::string_view key, float value)
{
    if (!CheckText(key, {}))
        return false;
    m_values->Put(key, Json(static_cast<double>(value)));
    ++m_version;
    return true;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    if (!CheckText(key, value))
        return false;
    // Records are saved again and again under the same keys: the new text goes into the stored
    // string's storage. A new key or another type takes a new value.
    const auto it = m_values->map.find(key);
    if (it != m_values->map.end() && it->second.is_string())
        it->second.get_ref<std::string&>().assign(value);
    else
        m_values->Put(key, Json(std::string(value)));
    ++m_version;
    return true;
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    const auto it = m_values->map.find(key);
    if (it != m_values->map.end()) {
        m_values->map.erase(it);
        ++m_version;
    }
}

void PreferenceStore::DeleteAll()
{
    if (!m_values->map.empty()) {
        m_values->map.clear();
        ++m_version;
    }
}

// Writes what DumpJson(object of the encoded values, 2) + "\n" gives, member by member, so that
// neither the values nor the text are copied.
std::string& PreferenceStore::Values::Serialise()
{
    if (!m_fileText)
        m_fileText = std::make_unique<FileText>();
    std::string& out = m_fileText->text;
    auto& serializer = m_fileText->serializer;
    out.clear();
    if (map.empty()) {
        out.append("{}\n");
        return out;
    }
    constexpr unsigned kIndent = 2;
    std::string& key = m_fileText->key.get_ref<std::string&>();
    out.append("{\n");
    bool first = true;
    for (const auto& [name, value] : map) {
        out.append(first ? "  " : ",\n  ");
        first = false;
        key.assign(name);
        serializer.dump(m_fileText->key, true, false, kIndent, kIndent);
        out.append(": ");
        if (value.is_number_float())
            serializer.dump(EncodeValue(value), true, false, kIndent, kIndent);
        else
            serializer.dump(value, true, false, kIndent, kIndent);
    }
    out.append("\n}\n");
    return out;
}

bool PreferenceStore::SaveInBackground()
{
    switch (m_status) {
    case EPrefsStatus::IN_MEMORY:
        m_handedVersion = m_version;
        return true;
    case EPrefsStatus::READ_ONLY:
        m_lastError = "saving is refused: " + m_statusMessage;
        return false;
    default:
        break;
    }
    if (m_version == m_handedVersion) {
        // Unchanged since the last snapshot: it is on its way, or in the file, unless it failed or
        // the file has gone since.
        if (m_writer && m_writer->Busy())
            return true;
        std::error_code ec;
        if (!WriteError() && std::filesystem::exists(m_path, ec))
            return true;
    }
    if (!m_writer)
        m_writer = std::make_unique<Writer>(m_path, m_options.beforeRename);
    m_writer->Hand(m_values->Serialise(), m_version);
    m_handedVersion = m_version;
    return true;
}

bool PreferenceStore::Save()
{
    if (!SaveInBackground())
        return false;
    WaitForWrites();
    if (SavedVersion() < m_version)
        return false;
    m_lastError.clear();
    return true;
}

void PreferenceStore::WaitForWrites() const
{
    if (m_writer)
        m_writer->Wait();
}

std::uint64_t PreferenceStore::SavedVersion() const
{
    if (m_status == EPrefsStatus::IN_MEMORY)
        return m_version;
    return m_writer ? m_writer->Saved() : 0;
}

std::optional<std::string> PreferenceStore::WriteError() const { return m_writer ? m_writer->Error() : std::nullopt; }

bool PreferenceStore::WriteFailed() const { return WriteError().has_value(); }

bool PreferenceStore::Writing() const { return m_writer && m_writer->Busy(); }

std::string PreferenceStore::LastError() const
{
    if (std::optional<std::string> error = WriteError())
        return *error;
    return m_lastError;
}

namespace {

PreferenceStore& ProcessStore()
{
    static PreferenceStore store;
    return store;
}

} // namespace

PreferenceStore& Prefs::Install(PreferenceStore store)
{
    ProcessStore() = std::move(store);
    return ProcessStore();
}

PreferenceStore& Prefs::Store() { return ProcessStore(); }

std::optional<std::filesystem::path> ResolveDataFolder(const std::optional<std::filesystem::path>& overrideFolder)
{
    if (overrideFolder && !overrideFolder->empty()) {
        return *overrideFolder;
    }
    // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "korvane";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "korvane";
    }
    return std::nullopt;
}

} // namespace engine
