// korvane_backend: the stand-in backend of the game, on 127.0.0.1 only.
//
//   korvane_backend [--port N] [--db FILE] [--maintenance] [--port-file FILE]
//   korvane_backend --db FILE --add-mail USER MAILS.json
//
// --port 0 takes a free port; --port-file writes the port taken (for scripts that run several).
// --add-mail adds the mails of a JSON file (one mail object or an array of them, as the mail list
// carries them) for USER to the database and exits.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/backend/backend_server.h"
#include "app/backend/backend_store.h"
#include "engine/codec/guid.h"
#include "engine/codec/json.h"

namespace {

// The defaults hold for each option not given. An empty portFile means no port file is written,
// and a mailFile that is set switches the program from serving to adding mails.
struct Options {
    int port = 3355;
    std::string db = "korvane_backend.db";
    std::string portFile;
    bool maintenance = false;
    std::string mailUser;
    std::string mailFile;
};

// An unknown argument ends here too, --help included, because Parse refuses whatever it does not
// know.
void Usage()
{
    std::puts("usage: korvane_backend [--port N] [--db FILE] [--maintenance] [--port-file FILE]\n"
              "       korvane_backend --db FILE --add-mail USER MAILS.json\n"
              "Serves the game's backend API on 127.0.0.1:N (3355 by default; 0 takes a free port), stored\n"
              "in the SQLite database FILE (korvane_backend.db by default). --maintenance answers every\n"
              "request with the maintenance code and reports maintenance in the server status.");
}

// Stops at the first argument it cannot take. An option whose value is missing falls through to
// the last branch, so "--port" at the end of the line is an error. A repeated option keeps its
// last value.
bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character that is no digit, so "80x" leaves end at 'x' and
            // is refused. A number too large for long comes back as the largest long and fails the
            // range test.
            if (*end != '\0' || port < 0 || port > 65535)
                return false;
            options.port = static_cast<int>(port);
        } else if (arg == "--db" && hasValue) {
            options.db = argv[++i];
        } else if (arg == "--port-file" && hasValue) {
            options.portFile = argv[++i];
        } else if (arg == "--maintenance") {
            options.maintenance = true;
        } else if (arg == "--add-mail" && i + 2 < argc) {
            options.mailUser = argv[++i];
            options.mailFile = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

// A missing member and one of another type both read as empty, so a numeric title in the file is
// dropped rather than converted.
std::string Text(const engine::Json& object, const char* name)
{
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

int AddMails(korvane::backend::BackendStore& store, const Options& options)
{
    // The server refuses requests from such an id, so a mail stored under it could never be
    // fetched.
    if (!korvane::backend::IsValidUserId(options.mailUser)) {
        std::fprintf(stderr, "korvane_backend: the user id is not [A-Za-z0-9_-]{1,128}\n");
        return 2;
    }
    std::ifstream file(options.mailFile, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const std::optional<engine::Json> json = engine::codec::ParseJson(text.str(), &error);
    if (!file || !json || !(json->is_object() || json->is_array())) {
        std::fprintf(stderr, "korvane_backend: %s is not a mail or a list of mails: %s\n", options.mailFile.c_str(),
                     error.c_str());
        return 1;
    }
    // A single mail is wrapped in an array, so one loop serves both forms of the file.
    const engine::Json list = json->is_array() ? *json : engine::Json::array({*json});
    int added = 0;
    for (const engine::Json& entry : list) {
        if (!entry.is_object())
            continue;
        korvane::backend::StoredMail mail;
        // A mail without a text id gets a new one. Adding the same file twice therefore refuses
        // the mails that carry ids as duplicates but adds those without ids again.
        mail.mail_id = Text(entry, "mail_id").empty() ? engine::codec::NewGuid() : Text(entry, "mail_id");
        // The user comes from the command line; a user_id in the file is ignored.
        mail.user_id = options.mailUser;
        mail.mail_title = Text(entry, "mail_title");
        mail.mail_body = Text(entry, "mail_body");
        // Anything but an integer leaves the date at 0, and below, anything but an array leaves
        // the items at "[]".
        if (const auto expiry = entry.find("expiration_date"); expiry != entry.end() && expiry->is_number_integer())
            mail.expiration_date = expiry->get<std::int64_t>();
        if (const auto items = entry.find("mail_items"); items != entry.end() && items->is_array())
            mail.mail_items = engine::codec::DumpJson(*items);
        if (store.AddMail(mail))
            ++added;
    }
    std::printf("korvane_backend: added %d mail(s)\n", added);
    // Mails are added one by one, not in a transaction. With three entries of which one is no
    // object, two stay stored and the result is 1; an empty list gives 0.
    return added == static_cast<int>(list.size()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    std::string error;
    auto store = korvane::backend::BackendStore::Open(options.db, &error);
    if (!store) {
        std::fprintf(stderr, "korvane_backend: the database %s does not open: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    // Adding mails needs the database but no server, so it leaves before signals are blocked or a
    // port is bound.
    if (!options.mailFile.empty())
        return AddMails(*store, options);

    // SIGINT and SIGTERM end the serving; they are taken by a thread of their own, so the server's
    // threads are never interrupted.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so this must come before the
    // stopper and the server's threads. sigwait also needs the signals blocked, or their default
    // action would end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Holds a reference to the store, which is declared earlier and so is destroyed after the
    // server.
    korvane::backend::BackendServer server(*store, options.maintenance);
    const int port = server.Bind(options.port);
    if (port <= 0) {
        std::fprintf(stderr, "korvane_backend: 127.0.0.1:%d cannot be bound\n", options.port);
        return 1;
    }
    if (!options.portFile.empty()) {
        // Written under another name and then renamed, so a script waiting for the file never
        // reads it half written. The unnamed stream is closed at the end of its statement, before
        // the rename.
        const std::string temporary = options.portFile + ".tmp";
        std::ofstream(temporary) << port << "\n";
        std::rename(temporary.c_str(), options.portFile.c_str());
    }
    std::printf("korvane_backend: serving on 127.0.0.1:%d%s\n", port, options.maintenance ? " (maintenance)" : "");
    // Into a pipe or a file stdout is buffered, and the line would not show while Listen blocks.
    std::fflush(stdout);
    std::atomic<bool> signalled{false};
    std::thread stopper([&server, &signalled, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // Set before Stop, so that once Listen returns because of it, the check below does not
        // signal this thread again.
        signalled = true;
        server.Stop();
    });
    const bool served = server.Listen();
    // Wakes the signal thread when the server ended on its own.
    if (!signalled)
        pthread_kill(stopper.native_handle(), SIGTERM);
    // The thread uses server and signalled by reference, so it must end before they are destroyed;
    // destroying a std::thread that is still joinable would also terminate the process.
    stopper.join();
    return served || signalled ? 0 : 1;
}
