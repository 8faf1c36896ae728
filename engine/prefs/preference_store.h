// The device's key-value preference store: integers, floats and strings under text keys, kept in a
// JSON file in the user's data folder. Saved records, settings and flags of the game live here.
// The file is only ever replaced whole (see atomic_file.h); a file whose contents cannot be used is
// moved aside and reported, never overwritten. One store writes a folder at a time (see
// folder_lock.h); any other store opened on it reads it and refuses to save.
//
// The file replace (write, sync, rename) runs on a writer thread of the store's own, so that the
// frame never waits for the disk: SaveInBackground hands a snapshot of the values over and returns.
// Everything else, the values included, belongs to the thread that uses the store (the main thread).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    // Waits for the writer to finish what it was handed: a closing store loses no save.
    ~PreferenceStore();
    // One store per file: a copy would be a second writer of it.
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    PreferenceStore(PreferenceStore&&) noexcept;
    // The store assigned over finishes its writes before it lets go of its folder. A store moved
    // from is only destroyed or assigned to.
    PreferenceStore& operator=(PreferenceStore&&) noexcept;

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

    // Writes the store to its file when anything changed since the last save (or the file is missing,
    // or the last write failed) and waits for it, with the writes handed over before it. The runtime
    // calls it on application pause and quit. False when the write failed or saving is refused
    // (READ_ONLY); LastError() says why, and the values stay in memory for a later attempt.
    bool Save();
    // Save without the wait: a snapshot of the values goes to the writer thread, which replaces the
    // file with it. A snapshot still waiting there when a newer one comes is dropped (the newer holds
    // all it held). Nothing is handed over when Save would write nothing. False only when saving is
    // refused (READ_ONLY).
    bool SaveInBackground();
    // Waits until every snapshot handed over is written or has failed.
    void WaitForWrites() const;

    // Counts the changes of the values since the store was opened.
    std::uint64_t Version() const { return m_version; }
    // The newest Version() the file is known to hold: every one for an in-memory store, 0 for a
    // store whose values were never written (a store that read its file starts holding version 0).
    std::uint64_t SavedVersion() const;
    // The newest finished write failed (LastError() says why); false again once one succeeds.
    bool WriteFailed() const;
    // A snapshot waits for the writer or is being written.
    bool Writing() const;

    EPrefsStatus Status() const { return m_status; }
    // The store file exists but its values could not be taken: it could not be opened or read (it
    // is left as it is), or its unusable contents could not be moved aside. The store starts empty
    // and refuses to save (READ_ONLY); what looks like a first run is not one.
    bool FileUnreadable() const { return m_fileUnreadable; }
    // A sentence for the log or the player when Status() is RECOVERED or READ_ONLY; empty otherwise.
    const std::string& StatusMessage() const { return m_statusMessage; }
    // Why the last save, write or change was refused or failed; empty after a save that succeeded.
    std::string LastError() const;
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
    // False (logged, and in LastError()) when the key or the text is not valid UTF-8.
    bool CheckText(std::string_view key, std::string_view value);
    // The writer's error when its newest finished write failed.
    std::optional<std::string> WriteError() const;

    class Values; // the values and the storage of their file text, as JSON
    class Writer; // the writer thread and what it shares with the store's thread

    std::unique_ptr<Values> m_values;
    std::filesystem::path m_path;
    // Made at the first save to a file. Declared before the lock, so that a store assigned over
    // finishes its writes before it lets go of the folder.
    std::unique_ptr<Writer> m_writer;
    std::filesystem::path m_movedAside;
    PreferenceStoreOptions m_options;
    EPrefsStatus m_status = EPrefsStatus::IN_MEMORY;
    std::string m_statusMessage;
    std::string m_lastError;
    FolderLock m_lock; // held by the folder's writer
    std::uint64_t m_version = 0;
    std::uint64_t m_handedVersion = 0; // the newest version handed to the writer
    bool m_fileUnreadable = false;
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
