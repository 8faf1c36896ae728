// The validator reads every timeline file under the asset root's Timeline folder as the game does
// and reports each one that does not load, or that names members nothing reads, with the file and
// the member path.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/content/issue_texts.h"
#include "tools/tablecheck/table_check.h"

namespace korvane::tablecheck {
namespace {

namespace fs = std::filesystem;

// One asset root holds a valid timeline, four faulty ones and a file of another type, and a single
// check must report exactly the faults. The valid one sits in a subfolder, with its last clip
// ending at 5 + 1 = 6 s, right at the duration.
TEST(ContentTimelines, EachFaultyFileIsReportedWithItsPlace)
{
    const fs::path root = fs::temp_directory_path() / ("korvane_timeline_check_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Timeline/Shop");
    // The stream closes as the lambda returns, so the files are complete before the check reads
    // them.
    auto put = [&root](const std::string& address, const std::string& text) { std::ofstream(root / address) << text; };
    put("Timeline/Shop/reveal.timeline", R"({"duration": 6, "tracks": [{"name": "Capsule", "type": "Activation",
      "binding": "Capsule", "clips": [{"start": 0, "duration": 2.5}, {"start": 5, "duration": 1}]}]})");
    put("Timeline/broken.timeline", R"({"duration": 6, "tracks": [)");
    put("Timeline/late.timeline", R"({"duration": 6, "tracks": [{"name": "T", "type": "Activation",
      "clips": [{"start": 5, "duration": 2}]}]})");
    put("Timeline/unknown.timeline", R"({"tracks": [{"name": "T", "type": "Blink"}]})");
    // Misspelt members do not stop the load: this file gives two findings, one at the top level
    // and one inside a clip's behaviour.
    put("Timeline/typos.timeline", R"({"duraton": 1, "tracks": [{"name": "T", "type": "Activation",
      "clips": [{"start": 0, "duration": 1, "behaviour": {"Speed": 2}}]}]})");
    put("Timeline/notes.txt", "not a timeline");

    std::vector<Issue> issues;
    const DataSet data = DataSet::Load(KORVANE_CONTENT_TABLES, issues);
    CheckOptions options;
    options.assetRoot = root.string();
    const std::vector<std::string> texts = Texts(Check(data, options));
    // The findings are plain strings by now, so the folder can go before they are compared.
    fs::remove_all(root);

    // ElementsAre demands this exact list in this order, which follows the file addresses rather
    // than the order of writing. reveal.timeline and notes.txt must therefore add nothing.
    EXPECT_THAT(texts,
                ::testing::ElementsAre(
                    ::testing::StartsWith("Timeline/broken.timeline:-: not valid JSON ("),
                    "Timeline/late.timeline:$.tracks[0].clips[0]: the clip ends at 7 s, after the timeline's "
                    "duration of 6 s (the timeline does not load)",
                    "Timeline/typos.timeline:$.duraton: unknown member (the game ignores it)",
                    "Timeline/typos.timeline:$.tracks[0].clips[0].behaviour.Speed: unknown member (the game "
                    "ignores it)",
                    "Timeline/unknown.timeline:$.tracks[0].type: \"Blink\" is not a registered behaviour type "
                    "(the timeline does not load)"));
}

} // namespace
} // namespace korvane::tablecheck
