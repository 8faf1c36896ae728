// Symbolic links in the content folder: they may lead anywhere inside it, never out of it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Lays out a content folder and a sibling folder "outside", with links between them. A single
// suite uses it, so the folder can go when the suite ends.
class ContentLinks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_base = fs::temp_directory_path() / ("korvane_links_" + std::to_string(::getpid()));
        fs::remove_all(s_base);
        const fs::path content = s_base / "content";
        Write(s_base / "outside" / "secret.txt", "outside");
        Write(content / "Text" / "real.txt", "inside");
        // A relative target is resolved from the link's own folder: from content/Text, two steps
        // up lead to the base folder and then into outside.
        fs::create_symlink("../../outside/secret.txt", content / "Text" / "relative_leak.txt");
        fs::create_symlink(s_base / "outside" / "secret.txt", content / "Text" / "absolute_leak.txt");
        // Here the directory is the link, so the address Out/secret.txt leaves the folder although
        // its last part is an ordinary file.
        fs::create_directory_symlink(s_base / "outside", content / "Out");
        fs::create_symlink("real.txt", content / "Text" / "alias.txt");
        fs::create_directory_symlink("Text", content / "Linked");
        // With this root, real files resolve to paths under content, not under root_link. The
        // containment check only works if the root is resolved as well; otherwise Text/real.txt
        // would be refused.
        fs::create_directory_symlink("content", s_base / "root_link"); // a content root that is a link
    }
    static void TearDownTestSuite() { fs::remove_all(s_base); }

    static void Write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static inline fs::path s_base;
};

TEST_F(ContentLinks, LinksInsideLoadLinksLeadingOutAreRefused)
{
    struct Case {
        const char* root; // under the test folder
        const char* address;
        const char* text; // nullptr: refused
    };
    const Case cases[] = {
        {"content", "Text/real.txt", "inside"},           {"content", "Text/alias.txt", "inside"},
        {"content", "Linked/real.txt", "inside"},         {"content", "Text/relative_leak.txt", nullptr},
        {"content", "Text/absolute_leak.txt", nullptr},   {"content", "Out/secret.txt", nullptr},
        {"root_link", "Text/real.txt", "inside"},         {"root_link", "Linked/real.txt", "inside"},
        {"root_link", "Text/relative_leak.txt", nullptr}, {"root_link", "Out/secret.txt", nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a refusal logged by an earlier case cannot satisfy the
        // check below.
        ScopedLogCapture log;
        AssetStore store(s_base / c.root);
        const auto asset = store.Load<TextAsset>(c.address);
        const std::string where = std::string(c.root) + ": " + c.address;
        if (c.text == nullptr) {
            EXPECT_EQ(asset, nullptr) << where;
            // Path resolution has to refuse the address too, not just the load built on it.
            EXPECT_FALSE(store.ResolvePath(c.address).has_value()) << where;
            EXPECT_TRUE(log.Contains("outside the content folder")) << where;
        } else {
            // ASSERT ends the test here, because the next line dereferences the asset.
            ASSERT_NE(asset, nullptr) << where;
            EXPECT_EQ(asset->Text(), c.text) << where;
        }
    }
}

} // namespace
} // namespace engine
