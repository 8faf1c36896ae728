#include "engine/reactive/link_list.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

using Log = std::vector<std::string>;

// A payload that logs when the list lets go of it, and may then run an action (re-entering).
struct Tracked {
    struct Body {
        Body(Log* log, std::string name) : log(log), name(std::move(name)) {}
        ~Body()
        {
            log->push_back("~" + name);
            if (then)
                then();
        }
        Log* log;
        std::string name;
        std::function<void()> then;
    };
    std::shared_ptr<Body> body;
};

class LinkListTest : public ::testing::Test {
protected:
    std::shared_ptr<LinkList<Tracked>::Node> Add(const std::string& name)
    {
        auto node = list.Add(Tracked{std::make_shared<Tracked::Body>(&log, name)});
        nodes.push_back(node);
        return node;
    }
    Log Emitted()
    {
        Log seen;
        list.Emit([&](Tracked& payload, Link&) { seen.push_back(payload.body->name); });
        return seen;
    }

    Log log;
    LinkList<Tracked> list;
    std::vector<std::shared_ptr<LinkList<Tracked>::Node>> nodes;
};

TEST_F(LinkListTest, ALoneDisposalReleasesAtOnceAndTheRestKeepTheirOrderThroughCompactions)
{
    for (int i = 0; i < 9; ++i)
        Add("n" + std::to_string(i));
    for (int i : {4, 0, 8, 2, 6, 5}) {
        nodes[static_cast<std::size_t>(i)]->Dispose();
        EXPECT_EQ(log.back(), "~n" + std::to_string(i));
    }
    EXPECT_EQ(Emitted(), (Log{"n1", "n3", "n7"}));
    EXPECT_EQ(list.LiveCount(), 3u);
    Add("n9");
    nodes[3]->Dispose();
    EXPECT_EQ(Emitted(), (Log{"n1", "n7", "n9"}));
}

TEST_F(LinkListTest, DisposalsDuringAnEmitReleaseAfterItInListOrder)
{
    for (int i = 0; i < 6; ++i)
        Add("n" + std::to_string(i));
    list.Emit([&](Tracked& payload, Link&) {
        if (payload.body->name == "n1") {
            nodes[5]->Dispose();
            nodes[0]->Dispose();
            nodes[3]->Dispose();
            nodes[2]->Dispose();
        }
        log.push_back(payload.body->name);
    });
    EXPECT_EQ(log, (Log{"n0", "n1", "n4", "~n0", "~n2", "~n3", "~n5"}));
    EXPECT_EQ(Emitted(), (Log{"n1", "n4"}));
}

TEST_F(LinkListTest, AReleaseThatDisposesOthersReleasesThemAllInListOrder)
{
    for (int i = 0; i < 7; ++i)
        Add("n" + std::to_string(i));
    // n3's release disposes a later and then an earlier node while n5 still waits its turn: the
    // later one goes with n5 in list order, the earlier one on its own afterwards.
    nodes[3]->payload.body->then = [&] {
        nodes[6]->Dispose();
        nodes[1]->Dispose();
    };
    list.Emit([&](Tracked& payload, Link&) {
        if (payload.body->name == "n0") {
            nodes[5]->Dispose();
            nodes[3]->Dispose();
        }
    });
    EXPECT_EQ(log, (Log{"~n3", "~n5", "~n6", "~n1"}));
    EXPECT_EQ(Emitted(), (Log{"n0", "n2", "n4"}));
    // A release that kills the list: the rest end silently and are released.
    nodes[4]->payload.body->then = [&] { list.Kill(); };
    log.clear();
    nodes[4]->Dispose();
    EXPECT_EQ(log, (Log{"~n4", "~n0", "~n2"}));
    EXPECT_TRUE(nodes[0]->IsDisposed());
    EXPECT_TRUE(Emitted().empty());
}

} // namespace
} // namespace engine::detail
