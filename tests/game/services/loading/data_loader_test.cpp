// The data loader over a plain target: order of preparation, steps and closing, the reports, and
// what a failing target gets.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"
#include "game/services/loading/data_loader.h"

namespace korvane {
namespace {

// One call of the progress callback, kept so that the tests can check the values after the load
// has ended.
struct Report {
    float progress;
    std::string text;
    bool pending;
};

// Steps that wait a given number of frames each and log when they start and end.
class ScriptedTarget : public IDataLoadTarget {
public:
    // A failAt of -1 matches no step index, so by default no step fails.
    explicit ScriptedTarget(int steps, int failAt = -1) : m_steps(steps), m_failAt(failAt) {}

    void OnPreLoad() override { log.push_back("pre"); }
    void OnPostLoad() override { log.push_back("post"); }
    // Logged to show that the loader asks for the steps after OnPreLoad. The steps capture this
    // target, so it must outlive the load.
    std::vector<LoadSequenceDelegate> GetLoadSequences() override
    {
        log.push_back("sequences");
        std::vector<LoadSequenceDelegate> steps;
        for (int i = 0; i < m_steps; ++i)
            steps.push_back([this, i] { return Step(i); });
        return steps;
    }

    std::vector<std::string> log;

private:
    // Waits index % 3 frames: 0, 1, 2, 0 and so on. With unequal waits, steps run side by side
    // would mix their start and end lines in the log.
    engine::Routine Step(int index)
    {
        log.push_back("start " + std::to_string(index));
        for (int frame = 0; frame < index % 3; ++frame)
            co_await engine::NextFrame();
        // Reporting a failure does not stop this routine: it still logs its end, and the loader
        // acts on the failure afterwards.
        if (index == m_failAt)
            DataLoader::instance()->ReportFailure("step " + std::to_string(index) + " failed");
        log.push_back("end " + std::to_string(index));
    }

    int m_steps;
    int m_failAt;
};

// Does nothing itself; a routine needs a behaviour to run on.
class Host : public engine::Behaviour {};

class DataLoaderTest : public ::testing::Test {
protected:
    void Run(IDataLoadTarget& target)
    {
        engine::GameObject* object = engine::GameObject::Create("Host");
        Host* host = object->AddComponent<Host>();
        done = false;
        host->StartRoutine(Load(target));
        // The limit keeps a load that never ends from hanging the test. The 19 steps wait 18
        // frames in all, far below 600.
        runner.StepUntil([this] { return done; }, 600);
        ASSERT_TRUE(done);
    }

    engine::Routine Load(IDataLoadTarget& target)
    {
        // Each report also goes into the target's own log, which puts reports and steps in one
        // sequence and lets a test check their order. The cast is there because Run accepts any
        // target.
        co_await DataLoader::instance()->Begin(
            &target, [this, &target](float progress, const std::string& text, bool pending) {
                reports.push_back({progress, text, pending});
                if (auto* scripted = dynamic_cast<ScriptedTarget*>(&target))
                    scripted->log.push_back("report " + text + (pending ? "" : " done"));
            });
        // Set after Begin has finished, so the closing step has already run when Run returns.
        done = true;
    }

    engine::HeadlessRunner runner;
    std::vector<Report> reports;
    bool done = false;
};

TEST_F(DataLoaderTest, NineteenStepsGiveTwentyOneReportsThenTheClosingStep)
{
    ScriptedTarget target(19);
    Run(target);

    // One report before the first step, one after each of the 19 steps, and a closing one that is
    // no longer pending.
    ASSERT_EQ(reports.size(), 21u);
    EXPECT_EQ(reports.front().text, "0/19");
    EXPECT_TRUE(reports.front().pending);
    EXPECT_FLOAT_EQ(reports.front().progress, 0.0f);
    for (int i = 1; i <= 19; ++i) {
        EXPECT_EQ(reports[i].text, std::to_string(i) + "/19");
        EXPECT_TRUE(reports[i].pending);
        EXPECT_FLOAT_EQ(reports[i].progress, static_cast<float>(i) / 19.0f);
    }
    EXPECT_EQ(reports.back().text, "19/19");
    EXPECT_FALSE(reports.back().pending);
    EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);

    // Preparation first, then the steps strictly one after another, each followed by its report;
    // the closing step after the last report.
    ASSERT_GE(target.log.size(), 4u);
    EXPECT_EQ(target.log[0], "pre");
    EXPECT_EQ(target.log[1], "sequences");
    EXPECT_EQ(target.log[2], "report 0/19");
    // The first three entries are checked above. Each step then adds three, and the closing report
    // and "post" add two: 3 + 57 + 2 = 62.
    std::size_t at = 3;
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(target.log[at++], "start " + std::to_string(i));
        EXPECT_EQ(target.log[at++], "end " + std::to_string(i));
        EXPECT_EQ(target.log[at++], "report " + std::to_string(i + 1) + "/19");
    }
    EXPECT_EQ(target.log[at++], "report 19/19 done");
    EXPECT_EQ(target.log[at++], "post");
    // Catches extra entries, such as a second "post", that the checks by position would miss.
    EXPECT_EQ(at, target.log.size());
    EXPECT_FALSE(DataLoader::instance()->Failed());
    EXPECT_EQ(DataLoader::instance()->PendingData(), &target);
}

TEST_F(DataLoaderTest, AFailingStepEndsTheLoadWithAFinalReportAndNoClosingStep)
{
    ScriptedTarget target(5, 2);
    Run(target);

    ASSERT_EQ(reports.size(), 4u); // 0/5, 1/5, 2/5, then the closing report
    EXPECT_EQ(reports[2].text, "2/5");
    EXPECT_FALSE(reports.back().pending);
    // The failing step is not counted: steps 0 and 1 are done, so the text stays at 2/5 and the
    // closing report repeats it.
    EXPECT_EQ(reports.back().text, "2/5");
    EXPECT_TRUE(DataLoader::instance()->Failed());
    EXPECT_EQ(DataLoader::instance()->FailureReason(), "step 2 failed");
    EXPECT_EQ(std::count(target.log.begin(), target.log.end(), "post"), 0);
    EXPECT_EQ(std::count(target.log.begin(), target.log.end(), "start 3"), 0);
}

TEST_F(DataLoaderTest, NoStepsReportZeroOfZeroAsDone)
{
    ScriptedTarget target(0);
    Run(target);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].text, "0/0");
    EXPECT_TRUE(reports[0].pending);
    EXPECT_EQ(reports[1].text, "0/0");
    EXPECT_FALSE(reports[1].pending);
    // Done with no steps means a progress of 1, although dividing 0 by 0 would give no usable
    // number.
    EXPECT_FLOAT_EQ(reports[1].progress, 1.0f);
    EXPECT_EQ(target.log.back(), "post");
}

} // namespace
} // namespace korvane
