// The four indicator shapes: the line's split of its fill between body and head, the fan's lines,
// the fan's setters, which shapes follow the performer, per-indicator fills and a reused fan.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "game/battle/presentation/indicator_parts.h"
#include "game/battle/presentation/indicator_regions.h"
#include "game/services/assets/resource_controller.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

// The fan is built from line indicators, so kLine serves twice: as a shape of its own and as the
// template the fan takes its lines from.
constexpr const char* kLine = "Effect/test_line_indicator.prefab";
constexpr const char* kArc = "Effect/test_arc_indicator.prefab";
constexpr const char* kCircle = "Effect/test_circle_indicator.prefab";
constexpr const char* kFan = "Effect/test_fan_indicator.prefab";

// Reads the value from the renderer's own property block and not from its material. Indicators of
// one template share a material, so only the block can tell what a single instance shows.
float BlockFloat(const engine::Renderer* renderer, const char* name)
{
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat(name);
}

class IndicatorShapeTest : public testing::BattleFixture {
protected:
    // This static method hides the fixture's own, so that one has to be called by name. The
    // shipped state table is then written under the address it has in the game, so the shapes are
    // tested with the real table and not with one made up here.
    static void SetUpTestSuite()
    {
        BattleFixture::SetUpTestSuite();
        std::ifstream shipped(std::string(KORVANE_SOURCE_CONTENT) + "/" + std::string(kIndicatorStateTableAddress));
        std::stringstream table;
        table << shipped.rdbuf();
        Write(std::string(kIndicatorStateTableAddress), table.str());
    }
    void SetUp() override
    {
        BattleFixture::SetUp();
        Store().RegisterTemplate(kLine, [] {
            engine::GameObject* root = engine::GameObject::Create("line");
            AddLineIndicatorParts(root);
            return root;
        });
        Store().RegisterTemplate(kArc, [] {
            engine::GameObject* root = engine::GameObject::Create("arc");
            AddArcIndicatorParts(root, Store());
            return root;
        });
        Store().RegisterTemplate(kCircle, [] {
            engine::GameObject* root = engine::GameObject::Create("circle");
            AddCircleIndicatorParts(root, Store());
            return root;
        });
        Store().RegisterTemplate(kFan, [] {
            engine::GameObject* root = engine::GameObject::Create("fan");
            // The 1 is the line that belongs to the template itself. A cast's scatterCount comes
            // on top of it: a count of 2 gives three lines.
            AddScatterLineIndicatorParts(root, kLine, 1, Store());
            return root;
        });
        // The start position matters to the follow test: with its offset of one unit up, shapes
        // begin at (1, 3, 0).
        caster = testing::MakeActor("Caster", {1.0f, 2.0f, 0.0f});
        performer = std::make_unique<testing::FakePerformer>(caster);
        // With a cast of one second, the seconds stepped are also the share of the cast that has
        // passed.
        dataset.CastingDuration = 1.0f;
        // Unattached indicators are not children of the caster, so a shape that moves along with
        // it does so by its own step and not through its parent.
        dataset.IndicatorAttachToCaster = false;
    }
    // Builds a new instance from the template on every call and leaves the pool out; only the
    // reuse test goes through the pool.
    template <class T> T* Make(const char* address) { return Store().Instantiate(address)->GetComponent<T>(); }

    testing::TestActor* caster = nullptr;
    std::unique_ptr<testing::FakePerformer> performer;
    SkillActionDataset dataset;
};

TEST_F(IndicatorShapeTest, TheLineSplitsItsFillBetweenBodyAndHead)
{
    struct Case {
        float length, fill;
        float bodyScale, headScale, bodyFill, headFill;
    };
    // At scale 1 the head is two units long, and the body takes whatever length is left. For
    // length 4 and fill 0.75, three units are filled: the body's two are full (1.0) and one of the
    // head's two is (0.5). For fill 0.25, one unit is filled, which is half the body and none of
    // the head.
    const Case cases[] = {
        {0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f},  // no length: no body, no NaN
        {1.5f, 0.4f, 0.0f, 0.75f, 0.0f, 0.4f}, // up to 2 units the head carries all of it
        {2.0f, 0.4f, 0.0f, 1.0f, 0.0f, 0.4f},  {4.0f, 0.25f, 2.0f, 1.0f, 0.5f, 0.0f}, // the body covers the first half
        {4.0f, 0.75f, 2.0f, 1.0f, 1.0f, 0.5f},
    };
    auto* line = Make<IndicatorLine2D>(kLine);
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", fill " + std::to_string(c.fill));
        line->Length = c.length;
        line->Width = 0.5f;
        // The line is never initialized here, so no cast drives the fill and the value set stays.
        // The step of zero seconds then brings the measures and the fill to the parts.
        line->SetFillProgress(c.fill);
        line->Step(0.0f);
        EXPECT_FLOAT_EQ(line->BodyTransform->LocalScale().y, c.bodyScale);
        EXPECT_FLOAT_EQ(line->BodyTransform->LocalScale().x, 0.5f);
        EXPECT_FLOAT_EQ(line->HeadTransform->LocalScale().y, c.headScale);
        EXPECT_FLOAT_EQ(BlockFloat(line->BodyRenderer.Get(), "_FillProgress"), c.bodyFill);
        EXPECT_FLOAT_EQ(BlockFloat(line->HeadRenderer.Get(), "_FillProgress"), c.headFill);
        // The head must start where the body ends. The body is one unit long at scale 1, so its y
        // scale is also its length: 2 for a line of length 4, and 0 for a short line, whose head
        // sits at the body's own place.
        EXPECT_NEAR(line->HeadTransform->Position().y, line->BodyTransform->Position().y + c.bodyScale, 1e-5f);
    }
}

TEST_F(IndicatorShapeTest, EachShapeShowsItsFillAsAPartThatGrowsWithIt)
{
    struct Case {
        const char* address;
        ERegionType region;
        const char* under; // the shape's part that holds the fill's picture
        bool along;        // grows along its length only
    };
    const Case cases[] = {{kLine, ERegionType::LINE, "Body/Fill", true},
                          {kArc, ERegionType::ARC, "Centre/Fill", false},
                          {kCircle, ERegionType::CIRCLE, "Circle/Fill", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        engine::GameObject* root = Store().Instantiate(c.address);
        auto* shape = root->GetComponent<Indicator2D>();
        // The fill is reached through a second type, so the cast has to be checked; the assertion
        // ends the test before a null is used below.
        const auto* fill = dynamic_cast<const IndicatorFill*>(shape);
        ASSERT_NE(fill, nullptr);
        engine::Transform* part = root->GetTransform()->Find(c.under);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->LocalScale().y, 0.0f) << "nothing filled before the cast";
        CastingIndicatorParam param(c.region, &dataset);
        param.length = 4.0f;
        param.width = 1.0f;
        param.radius = 3.0f;
        param.arc = 90.0f;
        shape->Initialize(param, performer.get());
        // Half of a one-second cast. The bounds on p are wide because they only have to show that
        // the fill is under way, neither still empty nor already full.
        StepSeconds(0.5);
        const float p = fill->FillProgress();
        EXPECT_GT(p, 0.2f);
        EXPECT_LT(p, 0.8f);
        // The part is measured against the fill the shape reports, not against 0.5, so the check
        // holds whatever curve the fill follows over the cast.
        EXPECT_NEAR(part->LocalScale().y, p, 0.05f);
        // A line's fill keeps its full width and grows in y only, while those of the arc and the
        // circle grow from their middle in both directions.
        EXPECT_NEAR(part->LocalScale().x, c.along ? 1.0f : p, 0.05f);
    }
}

TEST_F(IndicatorShapeTest, AFanSpreadsItsLinesEvenlyOverItsArc)
{
    // With n lines the first stands at -arc / 2 and the next ones follow at steps of arc / (n -
    // 1). Three lines over 60 degrees are 30 apart: -30, 0, 30. Two over 90 stand at the edges,
    // -45 and 45. A single line has no step to divide by and points straight ahead at 0.
    struct Case {
        int added;
        float arc;
        std::vector<float> angles;
    };
    // The template holds one line of its own.
    const Case cases[] = {{0, 60.0f, {0.0f}}, {2, 60.0f, {-30.0f, 0.0f, 30.0f}}, {1, 90.0f, {-45.0f, 45.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angles.size()) + " lines");
        // A new fan for each case, so that lines added by an earlier case cannot be counted in
        // this one.
        auto* fan = Make<IndicatorScatterLine2D>(kFan);
        CastingIndicatorParam param(ERegionType::SCATTER, &dataset);
        param.arc = c.arc;
        param.length = 4.0f;
        param.width = 0.3f;
        param.scatterCount = c.added;
        fan->Initialize(param, performer.get());
        // The added children exist as soon as Initialize returns, but the region list is read only
        // after a frame has run. Its size is asserted first because the loop indexes it.
        runner->Step(1);
        ASSERT_EQ(fan->Regions().size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            EXPECT_FLOAT_EQ(fan->Regions()[i]->Angle, c.angles[i]);
            EXPECT_FLOAT_EQ(fan->Regions()[i]->Length, 4.0f);
            EXPECT_FLOAT_EQ(fan->Regions()[i]->Width, 0.3f);
        }
    }
}

TEST_F(IndicatorShapeTest, TheFanKeepsItsMeasuresInRange)
{
    struct Case {
        float arc, length, width;
        float wantArc, wantLength, wantWidth;
    };
    // The arc wraps into the range from 0 up to but not including 360: 400 becomes 40, -30 becomes
    // 330, and a full 360 becomes 0. Length and width do not wrap; anything below zero becomes
    // zero.
    const Case cases[] = {{400.0f, -1.0f, -2.0f, 40.0f, 0.0f, 0.0f},
                          {-30.0f, 2.0f, 1.0f, 330.0f, 2.0f, 1.0f},
                          {360.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.5f}};
    // One fan takes the cases in turn, so each Initialize must also replace the measures left by
    // the one before.
    auto* fan = Make<IndicatorScatterLine2D>(kFan);
    for (const Case& c : cases) {
        CastingIndicatorParam param(ERegionType::SCATTER, &dataset);
        param.arc = c.arc;
        param.length = c.length;
        param.width = c.width;
        fan->Initialize(param, performer.get());
        EXPECT_FLOAT_EQ(fan->Arc(), c.wantArc);
        EXPECT_FLOAT_EQ(fan->Length(), c.wantLength);
        EXPECT_FLOAT_EQ(fan->Width(), c.wantWidth);
    }
    // Progress above 1 is cut to 1, so a fill cannot run past its shape.
    fan->SetFillProgress(1.5f);
    EXPECT_FLOAT_EQ(fan->FillProgress(), 1.0f);
}

TEST_F(IndicatorShapeTest, ArcLineAndFanFollowThePerformerWhileACircleStays)
{
    dataset.IndicatorOffset = {0.0f, 1.0f, 0.0f};
    // The order counts: the casts at the end of the test take the arc from index 0 and the circle
    // from index 3.
    std::vector<std::pair<const char*, Indicator2D*>> shapes = {
        {"arc", Make<IndicatorArc2D>(kArc)},
        {"line", Make<IndicatorLine2D>(kLine)},
        {"fan", Make<IndicatorScatterLine2D>(kFan)},
        {"circle", Make<IndicatorCircle2D>(kCircle)},
    };
    for (auto& [name, shape] : shapes) {
        // The shapes share one kind of parameter, region LINE included. What a shape does here
        // comes from its component, not from the region named.
        CastingIndicatorParam param(ERegionType::LINE, &dataset);
        param.radius = 2.0f;
        param.arc = 60.0f;
        param.length = 3.0f;
        shape->Initialize(param, performer.get());
        EXPECT_EQ(shape->GetTransform()->Position(), (engine::Vector3{1.0f, 3.0f, 0.0f})) << name;
    }
    caster->SetW_Pos({5.0f, -1.0f, 0.0f});
    runner->Step(1);
    for (auto& [name, shape] : shapes) {
        // The followers are expected at the performer's own position, (5, -1, 0), and not one unit
        // above it: the offset counts when the indicator is placed, not while it follows.
        const engine::Vector3 expected =
            std::string(name) == "circle" ? engine::Vector3{1.0f, 3.0f, 0.0f} : engine::Vector3{5.0f, -1.0f, 0.0f};
        EXPECT_EQ(shape->GetTransform()->Position(), expected) << name;
    }
    auto* arc = static_cast<IndicatorArc2D*>(shapes[0].second);
    // The scale is the diameter, so a radius of 2 gives 4; the circle at the end of the test
    // follows the same rule.
    EXPECT_FLOAT_EQ(arc->Centre->LocalScale().x, 4.0f);
    EXPECT_FLOAT_EQ(arc->CentreDot->LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(arc->LeftSide->LocalScale().x, 2.4f);
    // The left edge lies at 0 - 60 / 2 = -30 degrees, which reads back as 330.
    EXPECT_NEAR(arc->LeftSide->LocalEulerAngles().y, 330.0f, 1e-3f); // Angle − Arc / 2
    EXPECT_NEAR(arc->RightSide->LocalEulerAngles().y, 30.0f, 1e-3f);
    // The block holds the share of the circle that the sector leaves out, not the share it covers:
    // 300 of 360 degrees, about 0.833. The angle below is likewise a fraction of a full turn.
    EXPECT_NEAR(BlockFloat(arc->MaskedCentres[0].Get(), "_Arc"), 1.0f - 60.0f / 360.0f, 1e-6f);
    EXPECT_NEAR(BlockFloat(arc->MaskedCentres[0].Get(), "_Angle"), 270.0f / 360.0f, 1e-6f);
    auto* circle = static_cast<IndicatorCircle2D*>(shapes[3].second);
    EXPECT_FLOAT_EQ(circle->Circle->LocalScale().x, 4.0f);
}

TEST_F(IndicatorShapeTest, TwoIndicatorsFromOneTemplateShowTheirOwnFill)
{
    // A copy, so the two casts differ in nothing but their duration.
    SkillActionDataset slow = dataset;
    slow.CastingDuration = 2.0f;
    auto* fast = Make<IndicatorLine2D>(kLine);
    auto* late = Make<IndicatorLine2D>(kLine);
    CastingIndicatorParam fastParam(ERegionType::LINE, &dataset);
    // A length under two units leaves the body empty, so the head's value is the progress of the
    // whole cast and can be compared with the time directly.
    fastParam.length = 1.0f; // all head
    CastingIndicatorParam slowParam(ERegionType::LINE, &slow);
    slowParam.length = 1.0f;
    fast->Initialize(fastParam, performer.get());
    late->Initialize(slowParam, performer.get());
    StepSeconds(0.5);

    // After 0.5 s the casts stand at 0.5 / 1 and 0.5 / 2. A fill written to the shared material
    // would make both lines show the same value.
    const float fastFill = BlockFloat(fast->HeadRenderer.Get(), "_FillProgress");
    const float slowFill = BlockFloat(late->HeadRenderer.Get(), "_FillProgress");
    EXPECT_NEAR(fastFill, 0.5f, 0.02f);
    EXPECT_NEAR(slowFill, 0.25f, 0.02f);
    // Both draw with the template's one material, which holds no fill of its own.
    EXPECT_EQ(fast->HeadRenderer->SharedMaterial(), late->HeadRenderer->SharedMaterial());
    EXPECT_FALSE(fast->HeadRenderer->SharedMaterial()->HasProperty("_FillProgress"));

    auto* circleA = Make<IndicatorCircle2D>(kCircle);
    auto* circleB = Make<IndicatorCircle2D>(kCircle);
    // The second circle starts half a second after the first, which tells a fill that runs from
    // its own start apart from one driven by a common clock.
    circleA->Initialize(fastParam, performer.get());
    StepSeconds(0.5);
    circleB->Initialize(slowParam, performer.get());
    StepSeconds(0.5);
    // Each circle's fill follows its own animation: 1 s of a 1 s cast, 0.5 s of a 2 s cast.
    EXPECT_NEAR(BlockFloat(circleA->CircleRenderer.Get(), "_FillProgress"), 1.0f, 0.02f);
    EXPECT_NEAR(BlockFloat(circleB->CircleRenderer.Get(), "_FillProgress"), 0.25f, 0.02f);
}

TEST_F(IndicatorShapeTest, AReusedFanHasNoExtraLines)
{
    // This test takes the fan from the pool because what it checks is the clean-up on release.
    ResourceController* pools = ResourceController::instance();
    auto* fan = pools->Get<IndicatorScatterLine2D>(kFan);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->GetTransform()->ChildCount(), 1u);
    CastingIndicatorParam param(ERegionType::SCATTER, &dataset);
    param.scatterCount = 2;
    param.arc = 40.0f;
    fan->Initialize(param, performer.get());
    EXPECT_EQ(fan->GetTransform()->ChildCount(), 3u);
    // Release must take away the two added lines. If they stayed, the next cast would add two more
    // to three and show five.
    pools->Release(fan);

    auto* again = pools->Get<IndicatorScatterLine2D>(kFan);
    // The rest proves something only if the pool returns the same object; a newly built fan would
    // have one line anyway.
    ASSERT_EQ(again, fan);
    EXPECT_EQ(again->GetTransform()->ChildCount(), 1u); // the template's own line stays
    EXPECT_EQ(again->Owner(), nullptr);
    again->Initialize(param, performer.get());
    runner->Step(1);
    EXPECT_EQ(again->Regions().size(), 3u);
}

} // namespace
} // namespace korvane
