// tablecheck: validates the data set.
// Usage: tablecheck <tables folder> [--assets <asset root>]
//        tablecheck --built <content folder> [--assets <asset root>]
// The first form checks the readable sources (content/tables); the second the binary table files
// that the build made from them, read back through the row classes. Prints one
// `Table:Key:Field: message` line per finding; exit code 0 when there are none, 1 when there are
// findings, 2 on a usage error.
#include <iostream>
#include <string>

#include "game/tutorial/tutorial_tracks.h"
#include "tools/tablecheck/built_data_set.h"
#include "tools/tablecheck/table_check.h"

namespace {

int Usage()
{
    std::cerr << "usage: tablecheck <tables folder> [--assets <asset root>]\n"
                 "       tablecheck --built <content folder> [--assets <asset root>]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string dir;
    bool built = false;
    korvane::tablecheck::CheckOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            options.assetRoot = argv[++i];
        } else if (arg == "--built" && i + 1 < argc && dir.empty()) {
            built = true;
            dir = argv[++i];
        } else if (dir.empty() && arg.rfind("--", 0) != 0) {
            dir = arg;
        } else {
            return Usage();
        }
    }
    if (dir.empty())
        return Usage();
    // The timelines name the game's own track types beside the engine's.
    korvane::RegisterTutorialTracks();
    std::vector<korvane::tablecheck::Issue> issues;
    if (built) {
        korvane::tablecheck::DataSet data = korvane::tablecheck::LoadBuiltDataSet(dir, issues);
        const auto more = korvane::tablecheck::Check(data, options);
        issues.insert(issues.end(), more.begin(), more.end());
    } else {
        issues = korvane::tablecheck::CheckDirectory(dir, options);
    }
    for (const auto& issue : issues)
        std::cout << issue.Text() << "\n";
    if (!issues.empty()) {
        std::cerr << issues.size() << " finding(s) in " << dir << "\n";
        return 1;
    }
    std::cout << "data set OK: " << dir << "\n";
    return 0;
}
