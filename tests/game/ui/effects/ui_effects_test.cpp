// The effect widgets: the fitted mesh and its stencil materials, the cut-out, the linked line,
// the impulse effector, the shader drivers, the sprite copier, the scale-in and the pins.
#include <cmath>

#include "engine/render/sprite_mask.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "game/ui/effects/ui_effect_masks.h"
#include "game/ui/effects/ui_effect_motion.h"
#include "game/ui/effects/ui_shader_drivers.h"
#include "tests/game/ui/ui_core_fixture.h"

namespace korvane::testing {
namespace {

// Tests here check the effect widgets through what they leave on the renderer, the image or the
// transform after a number of frames. A recurring order matters: a test that needs its fields seen
// by the first enable deactivates the object, adds and fills the component, then activates it.
class EffectsTest : public UiCoreFixture {
protected:
    // Centres a fixed-size rect on its parent. A null parent means the main canvas, so the size
    // given is the size the widget sees.
    engine::GameObject* Rect(const std::string& name, engine::Vector2 size, engine::Transform* parent = nullptr)
    {
        return ui::Build(ui::Rect(name).Anchor({0.5f, 0.5f}).Size(size), parent ? parent : mainCanvas->GetTransform());
    }
};

// A quad of the given half extents around the origin.
std::shared_ptr<engine::Mesh> Quad(float hx, float hy)
{
    auto mesh = std::make_shared<engine::Mesh>("quad");
    mesh->SetVertices({{-hx, -hy, 0.0f}, {hx, -hy, 0.0f}, {hx, hy, 0.0f}, {-hx, hy, 0.0f}});
    // Both triangles run counter-clockwise and share the diagonal from corner 0 to corner 2, so
    // recomputed normals point along +z, which the fit test relies on.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

struct MeshCase {
    const char* name;
    float hx, hy;
    bool preserveAspect;
    engine::Vector2 size; // of the built mesh's bounds
};

// The source quad's half extents and the aspect flag vary per case; the target rect is 100 x 100
// in all of them.
class MeshFitTest : public EffectsTest, public ::testing::WithParamInterface<MeshCase> {};

TEST_P(MeshFitTest, TheMeshIsFittedToItsRect)
{
    const MeshCase& c = GetParam();
    engine::GameObject* object = Rect("mesh", {100.0f, 100.0f});
    // Adding the component to an active object would enable it before its mesh is set. Inactive
    // first, the widget's first enable already sees the mesh and the aspect flag.
    object->SetActive(false);
    auto* widget = object->AddComponent<UiMesh>();
    widget->Mesh = Quad(c.hx, c.hy);
    widget->preserveAspect = c.preserveAspect;
    object->SetActive(true);
    Step();
    auto built = object->GetComponent<engine::CanvasRenderer>()->GetMesh();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built, widget->BuiltMesh());
    const engine::Vector3 size = built->GetBounds().Size();
    // Scaling to a zero extent would divide by zero, and zero times infinity is NaN. The flat case
    // would show that here.
    EXPECT_FALSE(std::isnan(size.x) || std::isnan(size.y));
    // With half extents 1 x 0.5 the source is 2 x 1. Keeping its aspect, the smaller of 100/2 and
    // 100/1 scales both axes by 50, giving 100 x 50. Stretched, the axes scale by 50 and 100 on
    // their own, giving 100 x 100.
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    ASSERT_EQ(built->Normals().size(), 4u);
    // A quad of zero height has triangles without area and so no defined normal; only the count of
    // four is checked for it.
    if (c.size.y > 0.0f) {
        EXPECT_EQ(built->Normals()[0], engine::Vector3(0.0f, 0.0f, 1.0f)) << "recomputed";
    }
    EXPECT_EQ(widget->BaseVertices(), widget->Mesh->Vertices()) << "the source is never changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshFitTest,
                         ::testing::Values(MeshCase{"TwoToOneKeepingItsAspect", 1.0f, 0.5f, true, {100.0f, 50.0f}},
                                           MeshCase{"OneToTwoKeepingItsAspect", 0.5f, 1.0f, true, {50.0f, 100.0f}},
                                           MeshCase{"TwoToOneStretched", 1.0f, 0.5f, false, {100.0f, 100.0f}},
                                           // A mesh flat on an axis has nothing to scale by: left as it is.
                                           MeshCase{"DegenerateLeftUnscaled", 1.0f, 0.0f, true, {2.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, AResizedRectRebuildsTheMeshInTheNextFrameAndAnUnchangedOneDoesNot)
{
    engine::GameObject* object = Rect("mesh", {100.0f, 100.0f});
    auto* widget = object->AddComponent<UiMesh>();
    widget->Mesh = Quad(1.0f, 1.0f);
    Step(2);
    // The count is taken after two frames and compared relatively, so the test does not depend on
    // how many builds the set-up itself needs.
    const int builds = widget->BuildCount();
    Step(3);
    EXPECT_EQ(widget->BuildCount(), builds);
    engine::RectTransform::Of(object)->SetSizeDelta({200.0f, 100.0f});
    Step();
    EXPECT_EQ(widget->BuildCount(), builds + 1);
    // The quad is square, so a width of 200 beside a height of 100 also shows that the mesh
    // stretches when preserveAspect is left at its default.
    EXPECT_NEAR(widget->BuiltMesh()->GetBounds().Size().x, 200.0f, 1e-3f);

    // Hiding culls the renderer and takes its mesh away; showing brings both back at once. No Step
    // lies between, so this has to happen in the enable and disable themselves.
    object->SetActive(false);
    EXPECT_TRUE(object->GetComponent<engine::CanvasRenderer>()->Cull());
    EXPECT_EQ(object->GetComponent<engine::CanvasRenderer>()->GetMesh(), nullptr);
    object->SetActive(true);
    EXPECT_FALSE(object->GetComponent<engine::CanvasRenderer>()->Cull());
    EXPECT_NE(object->GetComponent<engine::CanvasRenderer>()->GetMesh(), nullptr);
}

TEST_F(EffectsTest, AMaskMeshWritesTheStencilAndTheImagesUnderItReadIt)
{
    // Hiding the mask's graphic may change only the colour mask, from 15 to 0. The stencil values
    // must be the same in both passes, or children would lose their mask along with the picture.
    for (bool showGraphic : {true, false}) {
        engine::GameObject* object = Rect("maskMesh", {100.0f, 100.0f});
        object->SetActive(false);
        auto* widget = object->AddComponent<UiMesh>();
        widget->Mesh = Quad(1.0f, 1.0f);
        widget->Material = std::make_shared<engine::Material>("UI/MeshMask");
        widget->mask = true;
        widget->showMaskGraphic = showGraphic;
        auto* child = Rect("child", {10.0f, 10.0f}, object->GetTransform())->AddComponent<engine::Image>();
        object->SetActive(true);

        const auto own = object->GetComponent<engine::CanvasRenderer>()->GetMaterial();
        // The stencil state goes on a material separate from the one assigned. Writing it to the
        // shared one would turn every other user of that material into a mask too.
        ASSERT_NE(own, widget->Material);
        EXPECT_EQ(own->ShaderName(), "UI/MeshMask");
        EXPECT_EQ(own->GetFloat("_Stencil"), 1);
        EXPECT_EQ(own->GetFloat("_StencilComp"), 8);
        EXPECT_EQ(own->GetFloat("_StencilOp"), 2);
        EXPECT_EQ(own->GetFloat("_ColorMask"), showGraphic ? 15 : 0);
        EXPECT_FALSE(widget->Material->HasProperty("_Stencil"));
        const engine::Material* inside = child->Material();
        EXPECT_EQ(inside->ShaderName(), "UI/Default");
        // The child compares against bit 1, the value the mask writes. Its write mask of 0 keeps
        // it from altering the stencil for siblings drawn after it.
        EXPECT_EQ(inside->GetFloat("_StencilComp"), 3);
        EXPECT_EQ(inside->GetFloat("_StencilReadMask"), 1);
        EXPECT_EQ(inside->GetFloat("_StencilWriteMask"), 0);
        engine::Object::Destroy(object);
    }

    engine::GameObject* object = Rect("maskedMesh", {100.0f, 100.0f});
    object->SetActive(false);
    auto* widget = object->AddComponent<UiMesh>();
    widget->Mesh = Quad(1.0f, 1.0f);
    // No mask sits above this mesh in the test, yet it gets the same comparison as the masked
    // child above, so the flag alone decides it.
    widget->maskable = true;
    object->SetActive(true);
    const auto own = object->GetComponent<engine::CanvasRenderer>()->GetMaterial();
    EXPECT_EQ(own->GetFloat("_StencilComp"), 3) << "a maskable mesh draws only inside a mask";
}

TEST_F(EffectsTest, ACutOutRendersWhereTheStencilDiffersAndLeavesItsMaterialAlone)
{
    auto* cut = Rect("cutout", {50.0f, 50.0f})->AddComponent<UiCutoutMask>();
    const auto rendering = cut->MaterialForRendering();
    EXPECT_EQ(rendering->GetFloat("_StencilComp"), 6);
    // Material() stays the plain material and MaterialForRendering() hands out the altered one.
    // Code that edits the first must not expect to find the stencil values there.
    EXPECT_NE(rendering.get(), cut->Material());
    EXPECT_FALSE(cut->Material()->HasProperty("_StencilComp"));
    // The counterpart: an ordinary image outside a mask needs no altered material, so both calls
    // give the very same object.
    auto* plain = Rect("plain", {50.0f, 50.0f})->AddComponent<engine::Image>();
    EXPECT_EQ(plain->MaterialForRendering().get(), plain->Material());
}

// An end whose anchored point is set freely, apart from its transform, so a test can tell which of
// the two the line uses.
class LineEnd : public engine::Behaviour, public IUiLineLinkable {
public:
    engine::Vector2 at;
    engine::Transform* LineRoot() const override { return GetTransform(); }
    engine::Vector2 GetLinePosAnchored() const override { return at; }
};

TEST_F(EffectsTest, ALinkTurnsTheLineToItsEndAndTheFillTakesHalfASecond)
{
    engine::GameObject* object = Rect("line", {10.0f, 10.0f});
    auto* line = object->AddComponent<UiLineLinked>();
    line->lineRoot = engine::RectTransform::Of(Rect("root", {10.0f, 4.0f}, object->GetTransform()));
    line->imgFill = Rect("fill", {10.0f, 4.0f}, object->GetTransform())->AddComponent<engine::Image>();
    // The fill starts hidden and full, the opposite of what Link has to leave behind, so the
    // checks after it cannot pass by chance.
    line->imgFill->GetGameObject()->SetActive(false);
    line->imgFill->SetFillAmount(1.0f);
    auto* end = engine::GameObject::Create("end")->AddComponent<LineEnd>();
    end->at = {100.0f, 100.0f};

    line->Link(*end);
    // An end at (100, 100) lies at 45 degrees and at a distance of sqrt(100² + 100²) = 141.421,
    // which becomes the root's width.
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(line->lineRoot->Size().x, 141.421f, 0.01f);
    EXPECT_FLOAT_EQ(line->imgFill->FillAmount(), 0.0f);
    EXPECT_TRUE(line->imgFill->GetGameObject()->ActiveSelf());

    line->AnimFill(true);
    // A quarter second is inside the half-second fill, so the amount must lie strictly between 0
    // and 1. The next 0.3 s bring the total to 0.55 s, past its end.
    StepSeconds(0.25);
    EXPECT_GT(line->imgFill->FillAmount(), 0.0f);
    EXPECT_LT(line->imgFill->FillAmount(), 1.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(line->imgFill->FillAmount(), 1.0f);

    auto* origin = engine::GameObject::Create("origin")->AddComponent<LineEnd>();
    origin->GetTransform()->SetPosition({300.0f, 400.0f, 0.0f});
    // With two ends the line also moves to the first one. The place expected is that end's
    // transform position; its anchored point is left unset.
    line->Link(*origin, *end);
    EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(300.0f, 400.0f, 0.0f));
}

TEST_F(EffectsTest, AForceTriggerSetTwiceInAFrameAppliesOnce)
{
    auto* effector = engine::GameObject::Create("effector")->AddComponent<UiRigidbody2DEffector>();
    auto* body = engine::GameObject::Create("body")->AddComponent<engine::Rigidbody2D>();
    body->SetMass(2.0f);
    // Put to sleep first, so that being awake later can only come from the effector.
    body->Sleep();
    effector->rigidbody2Ds.emplace_back(body);
    effector->forceValue = {10.0f, 4.0f};
    // The component was already enabled when it was added, before the body was in its list.
    // Toggling the object runs the enable again with the body present.
    effector->GetGameObject()->SetActive(false);
    effector->GetGameObject()->SetActive(true);
    EXPECT_TRUE(body->IsAwake()) << "woken when enabled";

    // The trigger is a flag and not a counter, so two requests before a frame merge into one. A
    // force of (10, 4) on mass 2 gives (5, 2); applied twice it would give (10, 4). The second
    // frame shows that the flag is cleared after use.
    effector->ForceTrigger = true;
    effector->ForceTrigger = true;
    Step(2);
    EXPECT_EQ(body->Velocity(), engine::Vector2(5.0f, 2.0f)) << "one impulse of force / mass";
    EXPECT_FALSE(effector->ForceTrigger);

    effector->ForceTrigger = true;
    effector->GetGameObject()->SetActive(false);
    EXPECT_FALSE(effector->ForceTrigger) << "disabling drops a pending trigger";
    effector->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(body->Velocity(), engine::Vector2(5.0f, 2.0f));
}

TEST_F(EffectsTest, TheShineDriverWritesEveryFrameOnItsOwnCopyAndGivesTheMaterialBack)
{
    engine::GameObject* object = Rect("shine", {50.0f, 50.0f});
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    auto previous = std::make_shared<engine::Material>("UI/Default", "icon");
    image->SetMaterial(previous);
    auto* shine = object->AddComponent<UiDiagonalShineControl>();
    shine->MaterialChange = std::make_shared<engine::Material>("UI/Shine", "shine");
    // Enabling is when the driver makes its copy and puts it on the image, so both the image's
    // earlier material and MaterialChange have to be set before this line.
    object->SetActive(true);
    ASSERT_NE(shine->Copy(), nullptr);
    EXPECT_EQ(image->Material(), shine->Copy());
    EXPECT_EQ(shine->Copy()->ShaderName(), "UI/Shine");
    Step();
    // The test never sets this value: it is the driver's default, written in the first frame.
    EXPECT_FLOAT_EQ(shine->Copy()->GetFloat("_Scale"), 3.53f);
    // Changed after the first write, so it arrives only if the driver writes again each frame. The
    // two components fill x and y of the shader's vector, and z and w stay 0.
    shine->ShineOffset = {0.25f, 0.0f};
    Step();
    EXPECT_EQ(shine->Copy()->GetVector("_ShineOffset"), engine::Vector4(0.25f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(shine->MaterialChange->HasProperty("_Scale"));

    object->SetActive(false);
    // The same pointer comes back, not an equal copy, so others holding the earlier material still
    // share it with the image.
    EXPECT_EQ(image->Material(), previous.get());
    EXPECT_EQ(shine->Copy(), nullptr) << "the copy goes with the disable";
    object->SetActive(true);
    EXPECT_NE(shine->Copy(), nullptr) << "a fresh copy on every enable";
}

TEST_F(EffectsTest, TheFishEyeAndPulseDriversCopyTheImagesOwnMaterial)
{
    engine::GameObject* object = Rect("fx", {50.0f, 50.0f});
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    auto previous = std::make_shared<engine::Material>("UI/Warp", "warp");
    image->SetMaterial(previous);
    auto* fishEye = object->AddComponent<UiFishEyeControl>();
    fishEye->Scale = 2.0f;
    object->SetActive(true);
    Step();
    // No replacement is given here, so the copy takes its shader from the material already on the
    // image, and that material stays without the driver's property.
    EXPECT_EQ(fishEye->Copy()->ShaderName(), "UI/Warp");
    EXPECT_FLOAT_EQ(fishEye->Copy()->GetFloat("_FishEyeScale"), 2.0f);
    EXPECT_FALSE(previous->HasProperty("_FishEyeScale"));
    object->SetActive(false);
    EXPECT_EQ(image->Material(), previous.get());
    EXPECT_FALSE(fishEye->Initialized());

    engine::GameObject* other = Rect("pulse", {50.0f, 50.0f});
    auto* pulse = other->AddComponent<UiPulseControl>();
    (void)other->AddComponent<engine::Image>();
    // The driver was added before the image it works on. Toggling the object enables it again once
    // both are there.
    other->SetActive(false);
    other->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(pulse->Copy()->GetFloat("_RippleStrength"), 0.1f);
    EXPECT_FLOAT_EQ(pulse->Copy()->GetFloat("_RippleCount"), -0.001f);
}

TEST_F(EffectsTest, TheSpriteCopierTakesTheFirstSpriteItsTargetShowsAndKeepsIt)
{
    auto* target = Rect("target", {50.0f, 50.0f})->AddComponent<engine::Image>();
    engine::GameObject* object = Rect("clone", {50.0f, 50.0f});
    auto* own = object->AddComponent<engine::Image>();
    auto* clone = object->AddComponent<UiCloneSprite>();
    clone->targetGraphic = target;
    Step(2);
    // Without a sprite on the target the copier keeps waiting. Counting an empty target as taken
    // would leave the clone blank for good.
    EXPECT_FALSE(clone->Taken());
    target->SetSprite("Atlas/ui.spriteatlas[gold]");
    Step();
    EXPECT_EQ(own->Sprite(), "Atlas/ui.spriteatlas[gold]");
    // The first sprite is final: a later change of the target no longer reaches the clone.
    target->SetSprite("Atlas/ui.spriteatlas[dia]");
    Step();
    EXPECT_EQ(own->Sprite(), "Atlas/ui.spriteatlas[gold]");
}

TEST_F(EffectsTest, TheScaleInPlaysWhenShownAndDiesWithTheWidget)
{
    engine::GameObject* object = Rect("panel", {50.0f, 50.0f});
    object->SetActive(false);
    auto* anim = object->AddComponent<UiScaleTweenAnim>();
    anim->startScale = {0.4f, 0.2f};
    anim->easeType = engine::EEase::OUT_BACK;
    object->SetActive(true);
    // The start scale is there before any frame runs, so the panel is never drawn at full size
    // first. It has two components, which is why z is 0 here and at the end.
    EXPECT_EQ(object->GetTransform()->LocalScale(), engine::Vector3(0.4f, 0.2f, 0.0f));
    // OUT_BACK overshoots its target before settling, so the scale is checked only once the tween
    // is over.
    StepSeconds(0.25);
    EXPECT_EQ(object->GetTransform()->LocalScale(), engine::Vector3(1.0f, 1.0f, 0.0f));

    object->SetActive(false);
    // Counted while hidden. Showing the panel again must add exactly one tween, and destroying it
    // in mid-play must remove that one, or it would go on writing to a dead transform.
    const int before = engine::TweenManager::Default().ActiveCount();
    object->SetActive(true);
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), before + 1);
    engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), before);
}

TEST_F(EffectsTest, TheMaskScaleFollowsTheRectAndThePinHoldsItsPlace)
{
    engine::GameObject* object = Rect("maskRect", {120.0f, 80.0f});
    auto* mask = engine::GameObject::Create("mask")->AddComponent<engine::SpriteMask>();
    object->SetActive(false);
    // The mask is an object of its own, outside the rect's hierarchy, so it cannot inherit the
    // size. Set before the enable, it is scaled at once; later size changes follow in the next
    // frame.
    object->AddComponent<UiSpriteMaskScaler>()->Mask = mask;
    object->SetActive(true);
    EXPECT_EQ(mask->GetTransform()->LocalScale(), engine::Vector3(120.0f, 80.0f, 1.0f));
    engine::RectTransform::Of(object)->SetSizeDelta({60.0f, 80.0f});
    Step();
    EXPECT_EQ(mask->GetTransform()->LocalScale(), engine::Vector3(60.0f, 80.0f, 1.0f));

    auto* pin = Rect("pinned", {10.0f, 10.0f})->AddComponent<UiFixPosition>();
    pin->positionPreferred = {5.0f, 6.0f, 0.0f};
    // Moved away on purpose: the pin must overwrite positions set from outside within one frame.
    pin->GetTransform()->SetPosition({100.0f, 100.0f, 0.0f});
    Step();
    EXPECT_EQ(pin->GetTransform()->Position(), engine::Vector3(5.0f, 6.0f, 0.0f));
}

} // namespace
} // namespace korvane::testing
