// The device's key-value preference store: integers, floats and strings under text keys, kept in a
// JSON file in the user's data folder. Saved records, settings and flags of the game live here.
// The file is only ever replaced whole (see atomic_file.h); a file whose contents cannot be used is
// moved aside and reported, never overwritten. One store writes a folder at a time (see
// folder_lock.h); any other store opened on it reads it and refuses to save.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/json.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/folder_lock.h"

namespace engine {

enum class EPrefsStatus {
    IN_MEMORY, // no file: a test store, or the data folder could not be found
    LOADED,    // the store file was read
    NEW,       // there was no store file yet; it is created by the first save
    RECOVERED, // the store file's contents were unusable and it was moved aside; the store starts empty
    // Saving is refused: another store writes the folder, the file could not be opened or read
    // (it is left as it is), its unusable contents could not be moved aside, or the folder is unusable.
    READ_ONLY,
};

struct PreferenceStoreOptions {
    std::string fileName = "prefs.json";
    // Gives the time in the name a corrupt file is moved to; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
    // Test seam for the atomic write (see BeforeRenameHook).
    BeforeRenameHook beforeRename;
};

class PreferenceStore {
public:
    // A store that lives only in memory; Save succeeds without writing anything.
    PreferenceStore();
    // One store per file: a copy would be a second writer of it.
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    PreferenceStore(PreferenceStore&&) = default;
    PreferenceStore& operator=(PreferenceStore&&) = default;

    // The store kept in folder/<fileName>. Creates the folder when missing, takes the folder's lock and
    // removes temporary files left by an interrupted save (the store file itself is whole either way).
    // When another store holds the lock, this one only reads. What went wrong is logged as a warning
    // and kept in Status() and StatusMessage() for the caller to show.
    static PreferenceStore Open(const std::filesystem::path& folder, PreferenceStoreOptions options = {});

    bool HasKey(std::string_view key) const;
    // The stored value, or defaultValue when the key is missing or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Sets the value and its type (a key set as int and then as string holds the string). A key or
    // text value that is not valid UTF-8 is refused (the file is JSON text): false, logged, and
    // LastError() says why; the stored value is left as it was.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file when anything changed since the last save (or the file is missing).
    // The runtime calls it on application pause and quit. False when the write failed or saving is
    // refused (READ_ONLY); LastError() says why, and the values stay in memory for a later attempt.
    bool Save();

    EPrefsStatus Status() const { return m_status; }
    // A sentence for the log or the player when Status() is RECOVERED or READ_ONLY; empty otherwise.
    const std::string& StatusMessage() const { return m_statusMessage; }
    const std::string& LastError() const { return m_lastError; }
    // The store file; empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return m_path; }
    // Where a store file with unusable contents was moved; empty unless Status() is RECOVERED.
    const std::filesystem::path& MovedAsidePath() const { return m_movedAside; }

private:
    void LoadFolder(const std::filesystem::path& folder);
    void LoadFile(bool writer);
    void MoveAside(const std::string& reason);
    void RefuseSaving(const std::string& message);
    void RemoveStaleTemporaries() const;
    const Json* Find(std::string_view key) const;
    bool Set(std::string_view key, Json value);
    // The file text of the values, in storage kept from save to save.
    std::string_view Serialise();

    // The serializer writes straight into text; it cannot move, so it lives behind a pointer.
    struct FileText {
        std::string text;
        nlohmann::detail::serializer<Json> serializer{nlohmann::detail::output_adapter<char>(text), ' ',
                                                      Json::error_handler_t::replace};
        Json key = std::string(); // each key in turn, as a JSON string
    };

    std::map<std::string, Json, std::less<>> m_values;
    std::filesystem::path m_path;
    AtomicFileWriter m_writer;            // replaces m_path
    std::unique_ptr<FileText> m_fileText; // made at the first save to a file
    std::filesystem::path m_movedAside;
    PreferenceStoreOptions m_options;
    EPrefsStatus m_status = EPrefsStatus::IN_MEMORY;
    std::string m_statusMessage;
    std::string m_lastError;
    FolderLock m_lock; // held by the folder's writer
    bool m_dirty = false;
};

// The process-wide preference store (main thread only). Until the runtime installs the file store
// at start-up, an in-memory store answers, which is also what tests use.
class Prefs {
public:
    // Makes store the process-wide one and returns it.
    static PreferenceStore& Install(PreferenceStore store);
    // Back to a fresh in-memory store.
    static void Reset() { Install(PreferenceStore()); }
    static PreferenceStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f)
    {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {})
    {
        return Store().GetString(key, defaultValue);
    }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

// The user's data folder for the game: the override when given (a setting or command-line option
// of the runtime), else $XDG_DATA_HOME/korvane when that is an absolute path, else
// $HOME/.local/share/korvane; nullopt when none of these is known.
std::optional<std::filesystem::path> ResolveDataFolder(const std::optional<std::filesystem::path>& overrideFolder = {});

} // namespace engine
