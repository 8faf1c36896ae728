// The frame as a draw list: where the UI's rectangles land, what fills and masks leave, which
// order canvases and world renderers draw in, and the placeholders of things without art.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/render/tilemap.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "tests/engine/present/present_fixture.h"

namespace engine::test {
namespace {

// Compares each side on its own, so a failure names the side that is off. The hundredth of a pixel
// absorbs float rounding from the chained scales and anchors without hiding a real shift.
void ExpectRectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class DrawListTest : public PresentFixture {};

// Both anchors sit on the canvas's top-right corner, so the offset is measured from (540, 960):
// 540 - 10 = 530 and 960 - 20 = 940. The local scale of 2 grows the 100 × 50 box about its pivot,
// which is that same corner, so it spreads left and down to (330, 840). The scaler then doubles
// position and size alike.
TEST_F(DrawListTest, RectanglesFollowAnchorsPivotScaleAndTheCanvasScaler)
{
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(EScaleMode::SCALE_WITH_SCREEN_SIZE);
    scaler->SetReferenceResolution({540, 960}); // twice as many pixels as canvas units
    GameObject* object = GameObject::Create("Corner", canvas->GetTransform());
    RectTransform* rect = RectTransform::Of(object);
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({-10, -20});
    rect->SetLocalScale({2, 2, 1});
    object->AddComponent<Image>()->SetColor(Color::Red());
    runner.Step(1);

    const std::vector<DrawItem> items = ItemsOf(BuildDrawList(), object);
    ASSERT_EQ(items.size(), 1u);
    // In canvas units: right edge 530, top 940, 200 × 100 around the top-right pivot; then × 2.
    ExpectRectNear(items[0].rect, Rect(660, 1680, 400, 200));
    EXPECT_EQ(items[0].kind, EDrawKind::FILL);
    EXPECT_EQ(items[0].color, Color::Red());
}

// One row of the fill table. Which fields count depends on kind: a FILL row is checked by its rect
// alone, a PIE row by start, sweep and center, so the others are left at zero. Angles are in
// turns, with 0 pointing right and positive values counter-clockwise: -0.25 points straight down,
// and a negative sweep runs clockwise. The center is a fraction of the box, {0.5f, 0.5f} being its
// middle.
struct FillCase {
    const char* name;
    EFillMethod method;
    int origin;
    bool clockwise;
    float amount;
    EDrawKind kind;
    Rect rect;          // FILL: what is left of the 400 × 200 box at (100, 100)
    float start, sweep; // PIE
    Vector2 center;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ImageFillTest : public DrawListTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FilledImagesDrawTheirFillAmount)
{
    const FillCase& c = GetParam();
    Image* image = ColorBox("Bar", canvas, {100, 100, 400, 200}, Color::Blue());
    image->SetType(EImageType::FILLED);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    runner.Step(1);

    const std::vector<DrawItem> items = ItemsOf(BuildDrawList(), image->GetGameObject());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, c.kind);
    // A straight fill is expressed by shrinking the rectangle, so there are no pie values to
    // compare and the test ends here.
    if (c.kind == EDrawKind::FILL) {
        ExpectRectNear(items[0].rect, c.rect);
        return;
    }
    // A pie keeps the whole box as its rectangle whatever the amount; the amount shows in the
    // sweep instead.
    ExpectRectNear(items[0].rect, Rect(100, 100, 400, 200));
    EXPECT_NEAR(items[0].pieStart, c.start, 1e-5f);
    EXPECT_NEAR(items[0].pieSweep, c.sweep, 1e-5f);
    EXPECT_EQ(items[0].pieCenter, c.center);
}

// A straight fill keeps the edge named by its origin: a quarter of 400 is 100 pixels, at x 100
// from the left and at x 100 + 300 = 400 from the right. Amount 0 still yields an item, with no
// height. A radial sweep is the amount times the method's full angle: half of a quarter turn gives
// 0.125 for the corner case, negative because it runs clockwise. The last argument turns the case
// names into test names, so they must be unique and use letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromTheLeft",
                 EFillMethod::HORIZONTAL,
                 0,
                 true,
                 0.25f,
                 EDrawKind::FILL,
                 {100, 100, 100, 200},
                 0.0f,
                 0.0f,
                 {}},
        FillCase{"HorizontalFromTheRight",
                 EFillMethod::HORIZONTAL,
                 1,
                 true,
                 0.25f,
                 EDrawKind::FILL,
                 {400, 100, 100, 200},
                 0.0f,
                 0.0f,
                 {}},
        FillCase{"VerticalFromTheTop",
                 EFillMethod::VERTICAL,
                 1,
                 true,
                 0.5f,
                 EDrawKind::FILL,
                 {100, 200, 400, 100},
                 0.0f,
                 0.0f,
                 {}},
        FillCase{"Empty", EFillMethod::VERTICAL, 0, true, 0.0f, EDrawKind::FILL, {100, 100, 400, 0}, 0.0f, 0.0f, {}},
        FillCase{"RadialFromTheBottomClockwise",
                 EFillMethod::RADIAL_360,
                 0,
                 true,
                 0.5f,
                 EDrawKind::PIE,
                 {},
                 -0.25f,
                 -0.5f,
                 {0.5f, 0.5f}},
        FillCase{"HalfCircleOnTheLeftEdge",
                 EFillMethod::RADIAL_180,
                 1,
                 false,
                 1.0f,
                 EDrawKind::PIE,
                 {},
                 -0.25f,
                 0.5f,
                 {0.0f, 0.5f}},
        FillCase{"QuarterFromTheTopRightCorner",
                 EFillMethod::RADIAL_90,
                 2,
                 true,
                 0.5f,
                 EDrawKind::PIE,
                 {},
                 -0.25f,
                 -0.125f,
                 {1.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// Clipping travels beside the rectangle and does not cut it: the wide child keeps its full 400
// pixels, though the frame shows x 100 to 300 of them. The two halves cover both mask components,
// one whose own graphic is drawn and one whose graphic is switched off.
TEST_F(DrawListTest, MasksClipTheirChildrenAndAHiddenMaskGraphicIsNotDrawn)
{
    Image* frame = ColorBox("Frame", canvas, {100, 100, 200, 200}, Color::Gray());
    frame->GetGameObject()->AddComponent<RectMask2D>();
    // The box is relative to the frame's corner, so it starts at 100 - 50 = 50 and sticks out of
    // the frame on both sides.
    Image* inside = ColorBox("Wide", frame->GetGameObject(), {-50, 50, 400, 100}, Color::Green());
    Image* stencil = ColorBox("Stencil", canvas, {500, 500, 100, 100}, Color::White());
    stencil->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Image* masked = ColorBox("Masked", stencil->GetGameObject(), {50, 50, 100, 100}, Color::Red());
    runner.Step(1);

    const std::vector<DrawItem> items = BuildDrawList();
    ASSERT_EQ(ItemsOf(items, inside->GetGameObject()).size(), 1u);
    const DrawItem wide = ItemsOf(items, inside->GetGameObject())[0];
    ExpectRectNear(wide.rect, Rect(50, 150, 400, 100));
    // Checked before the clip is read, since dereferencing an empty optional is undefined.
    ASSERT_TRUE(wide.clip.has_value());
    ExpectRectNear(*wide.clip, Rect(100, 100, 200, 200));

    // The stencil leaves no item of its own, yet its box still bounds the child below: hiding the
    // graphic must not turn the clipping off.
    EXPECT_TRUE(ItemsOf(items, stencil->GetGameObject()).empty());
    ASSERT_EQ(ItemsOf(items, masked->GetGameObject()).size(), 1u);
    ExpectRectNear(*ItemsOf(items, masked->GetGameObject())[0].clip, Rect(500, 500, 100, 100));
}

// The boxes share one place and colour, so the order of instance ids is what tells the items
// apart. The expected list reads from the bottom up: the camera's clear, the world sprite, the
// canvas of order 1 with a parent before its child and the child before the parent's sibling, then
// the canvas of order 5, then the nested canvas of order 9.
TEST_F(DrawListTest, CanvasesDrawBySortingOrderOverTheWorldAndEachInHierarchyOrder)
{
    Camera* camera = WorldCamera();
    auto* sprite = GameObject::Create("Monster")->AddComponent<SpriteRenderer>();
    sprite->SetSpriteAddress("Atlas/monster.spriteatlas[slime]");

    canvas->GetComponent<Canvas>()->SetSortingOrder(5);
    Image* top = ColorBox("Top", canvas, {0, 0, 10, 10}, Color::Red());
    // Created after the fixture's canvas but given a lower order, so a list sorted by creation
    // would fail here.
    GameObject* low = GameObject::Create("Low");
    low->AddComponent<Canvas>()->SetSortingOrder(1);
    Image* parent = ColorBox("Parent", low, {0, 0, 10, 10}, Color::Red());
    Image* child = ColorBox("Child", parent->GetGameObject(), {0, 0, 10, 10}, Color::Red());
    Image* sibling = ColorBox("Sibling", low, {0, 0, 10, 10}, Color::Red());
    // A nested canvas that overrides sorting draws by its own order, here above everything.
    GameObject* overlay = Box("Overlay", low, 0, 0, 10, 10);
    auto* nested = overlay->AddComponent<Canvas>();
    // The overlay sits under the canvas of order 1, whose own items draw before "Top"; the
    // override is what lets its order 9 be compared with 5 and carry "Popup" past it.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    Image* popup = ColorBox("Popup", overlay, {0, 0, 10, 10}, Color::Red());
    runner.Step(1);

    EXPECT_EQ(Order(BuildDrawList()),
              (std::vector<int>{camera->GetGameObject()->GetInstanceID(), sprite->GetGameObject()->GetInstanceID(),
                                parent->GetGameObject()->GetInstanceID(), child->GetGameObject()->GetInstanceID(),
                                sibling->GetGameObject()->GetInstanceID(), top->GetGameObject()->GetInstanceID(),
                                popup->GetGameObject()->GetInstanceID()}));
}

// The sorting layer is compared first and the order only within it: "High" has order 5 but stays
// under "Actor" with order 0, because "Default" lies below "Actor". The sprites are created in a
// different sequence from the one expected, so creation order cannot pass by luck.
TEST_F(DrawListTest, WorldRenderersSortByLayerThenOrderAndSortingGroupsSortAsOne)
{
    WorldCamera();
    // The address is built from the name, so the sprites have an address but no size or art. The
    // sorting layer set here decides drawing order and is separate from the object's layer, which
    // the camera's mask tests further down.
    auto make = [](const char* name, const char* layer, int order, Transform* parent = nullptr) {
        auto* sprite = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        sprite->SetSpriteAddress(std::string("Sprite/") + name + ".png");
        sprite->SetSortingLayerName(layer);
        sprite->SetSortingOrder(order);
        return sprite->GetGameObject();
    };
    GameObject* actor = make("Actor", "Actor", 0);
    GameObject* high = make("High", "Default", 5);
    GameObject* low = make("Low", "Default", 1);
    // The group sorts its sprites as one entry on "UiActor", above the "Actor" sprite whatever
    // their own layers say.
    GameObject* unit = GameObject::Create("Unit");
    auto* group = unit->AddComponent<SortingGroup>();
    group->SetSortingLayerName("UiActor");
    // Its own layer and order, "Default" and -3, would put it at the very bottom; it is expected
    // last, which shows that the group's layer wins.
    GameObject* body = make("Body", "Default", -3, unit->GetTransform());
    GameObject* hidden = make("OtherLayer", "Default", 0);
    // This sprite would sort among the others by its sorting layer; what removes it is its object
    // layer, which the camera's mask below leaves out. It must be missing from the expected list.
    hidden->SetLayer(LayerMask::NameToLayer("Dice"));
    Camera::Main()->SetCullingMask(LayerMask::GetMask({"Default"}));
    runner.Step(1);

    std::vector<int> order = Order(BuildDrawList());
    order.erase(order.begin()); // the camera's clear
    EXPECT_EQ(
        order,
        (std::vector<int>{low->GetInstanceID(), high->GetInstanceID(), actor->GetInstanceID(), body->GetInstanceID()}));
}

// A dice body shown in a board cell: a sprite hierarchy under an overlay canvas draws in the
// canvas's pass over its cell and under the cell's later siblings, in screen pixels as the canvas
// maps its rectangles, clipped by the masks above and sorted among its parts by order; taken out
// of the canvas it draws in the world again.
TEST_F(DrawListTest, SpritesUnderACanvasDrawAtTheirPlaceInItsHierarchy)
{
    // The numbers below chain three scales. The cell's corner (100, 200) plus the local (70, 70)
    // is canvas point (170, 270), which the scale factor of 2 takes to pixel (340, 540). A
    // 64-pixel sprite spans 64 canvas units there and so 128 screen pixels.
    WorldCamera();                                        // 192 pixels a unit, the origin at the screen's centre
    canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f); // two screen pixels a canvas unit
    Image* cell = ColorBox("Cell", canvas, {100, 200, 140, 140}, Color::Gray());
    cell->GetGameObject()->AddComponent<RectMask2D>();
    GameObject* dice = GameObject::Create("Dice", cell->GetTransform());
    dice->GetTransform()->SetLocalPosition({70, 70, 0});  // the cell's centre
    dice->GetTransform()->SetLocalScale({100, 100, 100}); // a sprite pixel a canvas unit
    // Both parts share one sorting layer and differ in order, size and mask interaction. The
    // sprite's pivot is its middle, so each part is centred on the dice and its expected rectangle
    // is the centre less half its size.
    auto part = [&](const char* name, float size, int order, ESpriteMaskInteraction mask) {
        auto* sprite = GameObject::Create(name, dice->GetTransform())->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite{name, "Atlas/dice.spriteatlas", Rect(0, 0, size, size), {0.5f, 0.5f}});
        sprite->SetSortingLayerName("UiActor");
        sprite->SetSortingOrder(order);
        sprite->SetMaskInteraction(mask);
        return sprite->GetGameObject();
    };
    // The dots come first in the hierarchy but lie above the body by their order; only what
    // shows inside masks is clipped by the cell's mask.
    GameObject* dots = part("Dots", 28, 1, ESpriteMaskInteraction::NONE);
    GameObject* body = part("Body", 64, 0, ESpriteMaskInteraction::VISIBLE_INSIDE_MASK);
    // Overlaps the cell and comes after it in the hierarchy, so it has to cover the dice as well;
    // a sprite drawn in a pass of its own after the canvas would end up above it.
    Image* next = ColorBox("Next", canvas, {150, 250, 140, 140}, Color::Blue());
    runner.Step(1);

    std::vector<DrawItem> items = BuildDrawList();
    const int cameraId = Camera::Main()->GetGameObject()->GetInstanceID();
    // The body comes before the dots although the dots were created first, and both stand between
    // the cell and its later sibling.
    EXPECT_EQ(Order(items),
              (std::vector<int>{cameraId, cell->GetGameObject()->GetInstanceID(), body->GetInstanceID(),
                                dots->GetInstanceID(), next->GetGameObject()->GetInstanceID()}));
    // The cell's centre is at (340, 540) pixels; the 64 sprite pixels are 128 screen pixels.
    const DrawItem bodyItem = ItemsOf(items, body).at(0);
    ExpectRectNear(bodyItem.rect, Rect(340 - 64, 540 - 64, 128, 128));
    ASSERT_TRUE(bodyItem.clip.has_value());
    // The cell's box (100, 200, 140, 140) doubled by the canvas scale.
    ExpectRectNear(*bodyItem.clip, Rect(200, 400, 280, 280));
    const DrawItem dotsItem = ItemsOf(items, dots).at(0);
    ExpectRectNear(dotsItem.rect, Rect(340 - 28, 540 - 28, 56, 56));
    // The dots lie under the same masked cell, yet carry no clip because their mask interaction is
    // NONE.
    EXPECT_FALSE(dotsItem.clip.has_value());

    // Flown into the world, the body is the camera's again.
    dice->GetTransform()->SetParent(nullptr, false);
    // Position and scale are set afresh after the detach: the scale of 100 was there to match
    // canvas units and would make the sprite a hundred times too large in the world.
    dice->GetTransform()->SetPosition({1, 2, 0});
    dice->GetTransform()->SetLocalScale({1, 1, 1});
    runner.Step(1);
    items = BuildDrawList();
    const std::vector<int> order = Order(items);
    // Just the first three entries are compared, as the canvas's two images still follow them. The
    // dice now stands right after the camera's clear, with its parts in the same order as before.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 3),
              (std::vector<int>{cameraId, body->GetInstanceID(), dots->GetInstanceID()}));
    const DrawItem flown = ItemsOf(items, body).at(0);
    // At world scale 1 the sprite is 0.64 units wide, 0.64 × 192 = 122.88 pixels, centred on the
    // point (1, 2), which is pixel (732, 1344).
    ExpectRectNear(flown.rect, Rect(540 + 192 - 61.44f, 960 + 384 - 61.44f, 122.88f, 122.88f));
    // The body still asks to be visible inside masks, but with no mask above it the clip falls
    // back to the camera's pixel area.
    EXPECT_EQ(flown.clip, std::optional<Rect>(Camera::Main()->PixelRect()));
}

// A copy of a cell's dice lifted by a nested canvas with its own sorting (held under the pointer)
// draws over the cell's later siblings, and at the cell's place again once the canvas goes.
TEST_F(DrawListTest, SpritesUnderANestedCanvasWithItsOwnSortingDrawAtItsOrder)
{
    Image* cell = ColorBox("Cell", canvas, {100, 200, 140, 140}, Color::Gray());
    GameObject* copy = GameObject::Create("Copy", cell->GetTransform());
    copy->GetTransform()->SetLocalScale({100, 100, 100});
    auto* sprite = GameObject::Create("Body", copy->GetTransform())->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite{"Body", "Atlas/dice.spriteatlas", Rect(0, 0, 64, 64), {0.5f, 0.5f}});
    Image* next = ColorBox("Next", canvas, {150, 250, 140, 140}, Color::Blue());
    auto* lift = copy->AddComponent<Canvas>();
    // The copy is still a child of the cell while it is lifted; the override and the order of 400
    // alone move the body past "Next".
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(400);
    runner.Step(1);
    // The ids are taken once and reused, so both expectations speak of the same three objects and
    // differ only in where the body stands.
    const int cellId = cell->GetGameObject()->GetInstanceID();
    const int bodyId = sprite->GetGameObject()->GetInstanceID();
    const int nextId = next->GetGameObject()->GetInstanceID();
    EXPECT_EQ(Order(BuildDrawList()), (std::vector<int>{cellId, nextId, bodyId}));

    // Disabling the component leaves the hierarchy as it was, so the body has to fall back to its
    // place under the cell and be covered by "Next" again.
    lift->SetEnabled(false);
    runner.Step(1);
    EXPECT_EQ(Order(BuildDrawList()), (std::vector<int>{cellId, bodyId, nextId}));
}

// A gauge's fill: the sprite shows the part its material's "_Amount" says, from its left edge
// (its right one when flipped); a material without the amount shows the whole sprite.
TEST_F(DrawListTest, ASpriteWhoseMaterialCarriesAnAmountShowsThatPartOfItself)
{
    WorldCamera(); // 192 pixels a unit, the origin at the screen's centre
    // The two rectangles must shrink together: rect is the part covered on screen and spriteRect
    // the part of the sprite shown in it. If just one of them shrank, the picture would be
    // squeezed or stretched instead of cut.
    struct Case {
        const char* name;
        std::optional<float> amount;
        bool flip;
        Rect rect;
        Rect spriteRect;
    };
    // The full bar is 384 × 192 pixels with its left edge at 540 - 192. A quarter is 96 screen
    // pixels and 50 sprite pixels. Flipped, both come from the right end: 540 + 192 - 96 = 540 +
    // 96 on screen and 200 - 50 = 150 in the sprite. An amount of 0 still gives an item, with no
    // width, and 3.0 is held to the whole sprite.
    const Case cases[] = {
        {"none", std::nullopt, false, Rect(540 - 192, 960, 384, 192), Rect(0, 0, 200, 100)},
        {"quarter", 0.25f, false, Rect(540 - 192, 960, 96, 192), Rect(0, 0, 50, 100)},
        {"flipped", 0.25f, true, Rect(540 + 96, 960, 96, 192), Rect(150, 0, 50, 100)},
        {"empty", 0.0f, false, Rect(540 - 192, 960, 0, 192), Rect(0, 0, 0, 100)},
        {"over", 3.0f, false, Rect(540 - 192, 960, 384, 192), Rect(0, 0, 200, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bar = GameObject::Create(c.name)->AddComponent<SpriteRenderer>();
        bar->SetSprite(Sprite{"fill", "", Rect(0, 0, 200, 100), {0.5f, 0.0f}});
        bar->SetFlipX(c.flip);
        // The "none" case must not touch the material at all: setting any value would make the
        // amount present, and 0 would empty the bar.
        if (c.amount)
            bar->GetMaterial()->SetFloat("_Amount", *c.amount);
        runner.Step(1);
        const std::vector<DrawItem> items = BuildDrawList();
        // at() throws when the bar drew nothing, which fails the test instead of reading past the
        // end; the "empty" case depends on this item being there.
        const DrawItem item = ItemsOf(items, bar->GetGameObject()).at(0);
        ExpectRectNear(item.rect, c.rect);
        ExpectRectNear(item.spriteRect, c.spriteRect);
        Object::Destroy(bar->GetGameObject());
        runner.Step(1);
    }
}

// Three ways for an item to get its size. The dice has just an address and takes one unit a side,
// halved by its scale to 96 pixels. The coin has a sprite of 200 × 100 pixels, which makes 2 × 1
// units. The label takes its height from its font size, 0.5 × 192 = 96 pixels.
TEST_F(DrawListTest, SpritesAndWorldLabelsLandWhereTheCameraSeesThem)
{
    WorldCamera(); // 1920 pixels for 10 units: 192 pixels a unit, the origin at the screen's centre
    auto* sprite = GameObject::Create("Dice")->AddComponent<SpriteRenderer>();
    sprite->SetSpriteAddress("Atlas/dice.spriteatlas[red]");
    sprite->GetTransform()->SetPosition({1, 2, 0});
    sprite->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* sized = GameObject::Create("Sized")->AddComponent<SpriteRenderer>();
    sized->SetSprite(Sprite{"coin", "", Rect(0, 0, 200, 100), {0.5f, 0.0f}});
    sized->SetColor(Color::Yellow());
    auto* label = GameObject::Create("Damage")->AddComponent<TextLabel>();
    label->SetText("120");
    label->SetFontSize(0.5f);
    label->GetTransform()->SetPosition({-1, 0, 0});
    runner.Step(1);

    const std::vector<DrawItem> items = BuildDrawList();
    const DrawItem dice = ItemsOf(items, sprite->GetGameObject()).at(0);
    ExpectRectNear(dice.rect, Rect(540 + 192 - 48, 960 + 384 - 48, 96, 96));
    // With no colour set and no art at hand, the item shows the colour derived from the address;
    // the coin below keeps the colour it was given.
    EXPECT_EQ(dice.color, PlaceholderColor("Atlas/dice.spriteatlas[red]"));
    const DrawItem coin = ItemsOf(items, sized->GetGameObject()).at(0);
    ExpectRectNear(coin.rect, Rect(540 - 192, 960, 384, 192)); // 2 × 1 units, pivot at the bottom
    EXPECT_EQ(coin.color, Color::Yellow());
    const DrawItem damage = ItemsOf(items, label->GetGameObject()).at(0);
    EXPECT_EQ(damage.kind, EDrawKind::TEXT);
    // The label is checked by its centre and height. Its width is left out, so the test does not
    // pin how wide the box around the text is.
    EXPECT_NEAR(damage.rect.Center().x, 540 - 192, 0.01f);
    EXPECT_NEAR(damage.rect.Center().y, 960, 0.01f);
    EXPECT_NEAR(damage.rect.height, 96, 0.01f);
    ASSERT_EQ(damage.runs.size(), 1u);
    EXPECT_EQ(damage.runs[0].text, "120");
}

// The ground stands at x = -1, so cell 0 starts one unit left of the screen's centre, at 540 -
// 192, and cell 1 starts at 540. Both show the same shared tile, which proves that the place comes
// from the cell and not from the tile.
TEST_F(DrawListTest, TilemapsDrawEachTileInItsCellUnderTheSpritesOfTheirOrder)
{
    WorldCamera(); // 192 pixels a unit, the origin at the screen's centre, 5.6 units to each side
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({-1, 0, 0});
    ground->AddComponent<Grid>();
    auto* tilemap = ground->AddComponent<Tilemap>();
    auto* renderer = ground->AddComponent<TilemapRenderer>();
    renderer->SetSortingOrder(-10);
    auto grass = std::make_shared<Tile>(Sprite{"grass", "Atlas/map.spriteatlas", Rect(2, 2, 128, 128), {}}, nullptr);
    tilemap->SetTile({0, 0, 0}, grass);
    tilemap->SetTile({1, 0, 0}, grass);
    tilemap->SetTile({0, 40, 0}, grass);                   // far above the view: left out
    tilemap->SetTile({1, 1, 0}, std::make_shared<Tile>()); // no sprite: nothing
    auto* dice = GameObject::Create("Dice")->AddComponent<SpriteRenderer>();
    dice->SetSpriteAddress("Sprite/dice.png");
    runner.Step(1);

    const std::vector<DrawItem> items = BuildDrawList();
    const std::vector<DrawItem> tiles = ItemsOf(items, ground);
    // Four cells were set and two are drawn: the one beyond the view and the one without a sprite
    // add no item.
    ASSERT_EQ(tiles.size(), 2u);
    // The sprite is 128 pixels wide while the item is 192: a drawn tile fills its cell, whatever
    // the size of its sprite.
    ExpectRectNear(tiles[0].rect, Rect(540 - 192, 960, 192, 192));
    ExpectRectNear(tiles[1].rect, Rect(540, 960, 192, 192));
    // The address is put together from the sprite's atlas and its name in brackets, the same form
    // the other tests pass to SetSpriteAddress.
    EXPECT_EQ(tiles[0].spriteAddress, "Atlas/map.spriteatlas[grass]");
    ExpectRectNear(tiles[0].spriteRect, Rect(2, 2, 128, 128));
    std::vector<int> order = Order(items);
    order.erase(order.begin()); // the camera's clear
    // Each tile is an item of its own under the tilemap's id, so that id appears twice. The order
    // of -10 puts both below the dice, which has the default order.
    EXPECT_EQ(
        order,
        (std::vector<int>{ground->GetInstanceID(), ground->GetInstanceID(), dice->GetGameObject()->GetInstanceID()}));
    // The renderer's bounds are those of its cells.
    const Bounds bounds = renderer->GetBounds();
    EXPECT_NEAR(bounds.Min().x, -1.0f, 1e-4f);
    // The bounds count the cell at y 40, which ends at 41, although it was left out of the
    // drawing: culling must not shrink them.
    EXPECT_NEAR(bounds.Max().y, 41.0f, 1e-4f);
}

// Both sprites have a transform turned by 90 degrees and differ only in SetDrawsTurned. The item's
// rectangle is the unturned box placed about the turned centre, with the angle carried separately,
// so width and height stay 384 × 192 instead of being swapped.
TEST_F(DrawListTest, ASpriteDrawnTurnedKeepsItsSizeAndTurnsAboutItsPivot)
{
    WorldCamera(); // 192 pixels a unit, the origin at the screen's centre
    auto make = [](const char* name, bool turned) {
        auto* sprite = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        // 2 × 1 units with the pivot at the bottom middle, turned a quarter counter-clockwise.
        sprite->SetSprite(Sprite{"lance", "Atlas/shots.spriteatlas", Rect(0, 0, 200, 100), {0.5f, 0.0f}});
        sprite->GetTransform()->SetPosition({1, 0, 0});
        sprite->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));
        sprite->SetDrawsTurned(turned);
        return sprite;
    };
    SpriteRenderer* turned = make("Turned", true);
    SpriteRenderer* upright = make("Upright", false);
    runner.Step(1);

    const std::vector<DrawItem> items = BuildDrawList();
    const DrawItem lance = ItemsOf(items, turned->GetGameObject()).at(0);
    // The angle is in degrees and positive counter-clockwise, unlike the pie angles above, which
    // are in turns.
    EXPECT_NEAR(lance.rotation, 90.0f, 0.01f);
    // The centre half a unit above the pivot, turned to half a unit left of it.
    ExpectRectNear(lance.rect, Rect(540 + 192 - 96 - 192, 960 - 96, 384, 192));
    const DrawItem still = ItemsOf(items, upright->GetGameObject()).at(0);
    EXPECT_EQ(still.rotation, 0.0f) << "a sprite is drawn upright unless it is drawn turned";
    // The centre stays above the pivot, so the bottom edge remains at 960 as if the transform had
    // no rotation.
    ExpectRectNear(still.rect, Rect(540 + 192 - 192, 960, 384, 192));
}

// Three images share one address and vary what is known: the sprite with its borders and the
// sliced type, the address alone with the sliced type, and the sprite with its borders but no
// sliced type.
TEST_F(DrawListTest, ASlicedImageCarriesItsSpritesBordersAndItsPixelScale)
{
    Sprite frame{"frame", "Atlas/ui.spriteatlas", Rect(0, 0, 64, 64), {0.5f, 0.5f}};
    // The sides have different values, so a mix-up between x, at 20, and w, at 30, would show in
    // the checks below.
    frame.border = Vector4{20, 10, 20, 30};
    Image* sliced = ColorBox("Sliced", canvas, {0, 0, 400, 200}, Color::White());
    sliced->SetSprite("Atlas/ui.spriteatlas[frame]", frame);
    sliced->SetType(EImageType::SLICED);
    sliced->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f}); // half a screen pixel per canvas unit
    Image* byAddress = ColorBox("ByAddress", canvas, {0, 300, 400, 200}, Color::White());
    byAddress->SetSprite("Atlas/ui.spriteatlas[frame]");
    byAddress->SetType(EImageType::SLICED);
    Image* simple = ColorBox("Simple", canvas, {0, 600, 400, 200}, Color::White());
    simple->SetSprite("Atlas/ui.spriteatlas[frame]", frame);
    runner.Step(1);

    const std::vector<DrawItem> items = BuildDrawList();
    const DrawItem slicedItem = ItemsOf(items, sliced->GetGameObject()).at(0);
    EXPECT_TRUE(slicedItem.sliced);
    EXPECT_EQ(slicedItem.sliceBorder.x, 20.0f);
    EXPECT_EQ(slicedItem.sliceBorder.w, 30.0f);
    // The borders stay in sprite pixels and the scale is handed over beside them: at 0.5 the left
    // border of 20 covers 10 screen pixels.
    EXPECT_NEAR(slicedItem.sliceScale, 0.5f, 1e-4f);
    const DrawItem addressItem = ItemsOf(items, byAddress->GetGameObject()).at(0);
    EXPECT_TRUE(addressItem.sliced) << "its borders are the painter's to read";
    EXPECT_EQ(addressItem.sliceBorder.x, 0.0f);
    // Having borders is not enough; the image type decides whether the item is sliced.
    EXPECT_FALSE(ItemsOf(items, simple->GetGameObject()).at(0).sliced);
}

// The placeholder colour steps in only where an image names a sprite and is still white. A tint
// set on purpose is kept, and an image without a sprite stays white.
TEST_F(DrawListTest, PlaceholdersShowSpritesWithoutArtAndButtonsWithoutGraphics)
{
    Image* white = ColorBox("Icon", canvas, {0, 0, 50, 50}, Color::White());
    white->SetSprite("Atlas/ui.spriteatlas[gem]");
    Image* tinted = ColorBox("Tinted", canvas, {0, 0, 50, 50}, Color::Red());
    tinted->SetSprite("Atlas/ui.spriteatlas[gem]");
    Image* plain = ColorBox("Plain", canvas, {0, 0, 50, 50}, Color::White());
    GameObject* bare = Box("btnBare", canvas, 100, 100, 300, 120);
    bare->AddComponent<NonDrawingGraphic>();
    bare->AddComponent<Button>();
    GameObject* labelled = Box("btnLabelled", canvas, 100, 300, 300, 120);
    labelled->AddComponent<NonDrawingGraphic>();
    labelled->AddComponent<Button>();
    Box("txtLabel", labelled, 0, 0, 300, 120)->AddComponent<Text>()->SetText("OK");
    runner.Step(1);

    const std::vector<DrawItem> items = BuildDrawList();
    const Color gem = PlaceholderColor("Atlas/ui.spriteatlas[gem]");
    EXPECT_EQ(ItemsOf(items, white->GetGameObject()).at(0).color, gem);
    // The colour must depend on the address alone, so that one sprite looks the same wherever it
    // appears and two sprites can be told apart.
    EXPECT_EQ(gem, PlaceholderColor("Atlas/ui.spriteatlas[gem]"));
    EXPECT_NE(gem, PlaceholderColor("Atlas/ui.spriteatlas[coin]"));
    EXPECT_EQ(ItemsOf(items, tinted->GetGameObject()).at(0).color, Color::Red());
    EXPECT_EQ(ItemsOf(items, plain->GetGameObject()).at(0).color, Color::White());

    const std::vector<DrawItem> bareItems = ItemsOf(items, bare);
    // The button has no visible graphic, so it gets an outline over its box and its object's name
    // as text, in that order, with the text on top.
    ASSERT_EQ(bareItems.size(), 2u);
    EXPECT_EQ(bareItems[0].kind, EDrawKind::OUTLINE);
    ExpectRectNear(bareItems[0].rect, Rect(100, 100, 300, 120));
    EXPECT_EQ(bareItems[1].kind, EDrawKind::TEXT);
    EXPECT_EQ(bareItems[1].runs.at(0).text, "btnBare");
    const std::vector<DrawItem> labelledItems = ItemsOf(items, labelled);
    // The text "OK" belongs to the child's own id and does not show up here; the single item left
    // is the outline.
    ASSERT_EQ(labelledItems.size(), 1u) << "a button with a text of its own gets no name";
    EXPECT_EQ(labelledItems[0].kind, EDrawKind::OUTLINE);
}

// The touch area draws nothing, so the image on the same object is the sole sign of the button's
// state. It drops to an alpha of 0.4 when the button or a group above it forbids use. When the
// frame is the target graphic its look is the button's to tint, so the list leaves it at 1.0 even
// though the button is not interactable.
TEST_F(DrawListTest, AFramedTouchAreaButtonDimsItsFrameWhileItCannotBeUsed)
{
    struct Case {
        const char* name;
        bool interactable;
        bool groupAllows;   // a canvas group above it lets it be used
        bool frameIsTarget; // the frame is the button's target graphic, tinted by the button itself
        float alpha;
    };
    const Case cases[] = {
        {"usable", true, true, false, 1.0f},
        {"not interactable", false, true, false, 0.4f},
        {"in a group that blocks use", true, false, false, 0.4f},
        {"frame tinted as its target", false, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* group = Box("group", canvas, 0, 0, 600, 600);
        group->AddComponent<CanvasGroup>()->SetInteractable(c.groupAllows);
        GameObject* object = Box("btnOk", group, 100, 100, 300, 120);
        auto* touch = object->AddComponent<NonDrawingGraphic>();
        auto* frame = object->AddComponent<Image>();
        frame->SetColor(Color(0.2f, 0.6f, 0.3f, 1.0f));
        frame->SetSprite("Atlas/ui.spriteatlas[frame_button]");
        frame->SetType(EImageType::SLICED);
        auto* button = object->AddComponent<Button>();
        // With no transition the button does not recolour its target, so a change in alpha comes
        // from the draw list and not from the button.
        button->SetTransition(ESelectableTransition::NONE);
        // The two pointers have unrelated types, and the conditional operator needs a common one;
        // casting one to the base lets the other convert.
        button->SetTargetGraphic(c.frameIsTarget ? static_cast<Graphic*>(frame) : touch);
        button->SetInteractable(c.interactable);
        runner.Step(1);
        const std::vector<DrawItem> own = ItemsOf(BuildDrawList(), object);
        ASSERT_EQ(own.size(), 1u) << "the frame alone, no outline";
        EXPECT_FLOAT_EQ(own[0].color.a, c.alpha);
        // Dimming must touch the alpha alone: the green of 0.6 has to come through unchanged.
        EXPECT_FLOAT_EQ(own[0].color.g, 0.6f);
        Object::Destroy(group);
        runner.Step(1);
    }
}

// The outline is for buttons that could not otherwise be seen. An image child removes the need
// only if it covers the button's 300 × 120 box and is visible: at alpha 0 it hides nothing, and an
// 80 × 80 icon leaves the button's extent unknown.
TEST_F(DrawListTest, AButtonWhoseBodyImageIsDrawnOverAllOfItGetsNoOutline)
{
    struct Case {
        const char* name;
        Rect body; // the image child's box in the button
        float alpha;
        bool outlined;
    };
    const Case cases[] = {
        {"body", {0, 0, 300, 120}, 1.0f, false},
        {"invisible body", {0, 0, 300, 120}, 0.0f, true},
        {"icon", {100, 20, 80, 80}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* button = Box(c.name, canvas, 100, 100, 300, 120);
        button->AddComponent<NonDrawingGraphic>();
        button->AddComponent<Button>();
        Box("txtLabel", button, 0, 0, 300, 120)->AddComponent<Text>()->SetText("OK");
        ColorBox("imgBody", button, c.body, Color(0.2f, 0.6f, 0.3f, c.alpha));
        runner.Step(1);
        const std::vector<DrawItem> items = BuildDrawList();
        const std::vector<DrawItem> own = ItemsOf(items, button);
        // The button's own list may be empty when it has no outline, so emptiness is tested first
        // and own[0] is not read in that case.
        EXPECT_EQ(!own.empty() && own[0].kind == EDrawKind::OUTLINE, c.outlined);
        Object::Destroy(button);
        runner.Step(1);
    }
}

// The canvas scale applies to the font as well as the box: 20 becomes 40, and (10, 10, 200, 50)
// becomes (20, 20, 400, 100). An inactive object and a fully transparent image each leave no item.
TEST_F(DrawListTest, TextsCarryTheirRunsInPixelsAndHiddenThingsDrawNothing)
{
    canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f);
    Text* text = Box("txtTitle", canvas, 10, 10, 200, 50)->AddComponent<Text>();
    text->SetText("Hello <color=#FF0000>red</color>");
    text->SetFontSize(20.0f);
    text->SetAlignment(ETextAnchor::MIDDLE_CENTER);
    Image* off = ColorBox("Off", canvas, {0, 0, 10, 10}, Color::Red());
    off->GetGameObject()->SetActive(false);
    Image* clear = ColorBox("Clear", canvas, {0, 0, 10, 10}, Color::Clear());
    runner.Step(1);

    const std::vector<DrawItem> items = BuildDrawList();
    const DrawItem title = ItemsOf(items, text->GetGameObject()).at(0);
    EXPECT_EQ(title.kind, EDrawKind::TEXT);
    EXPECT_EQ(title.alignment, ETextAnchor::MIDDLE_CENTER);
    ExpectRectNear(title.rect, Rect(20, 20, 400, 100));
    // The colour tag splits the text in two and is itself removed; the space before it stays with
    // the first run, so the runs put end to end give the visible text.
    ASSERT_EQ(title.runs.size(), 2u);
    EXPECT_EQ(title.runs[0].text, "Hello ");
    EXPECT_FLOAT_EQ(title.runs[0].size, 40.0f);
    EXPECT_EQ(title.runs[1].color, Color::Red());
    EXPECT_TRUE(ItemsOf(items, off->GetGameObject()).empty());
    EXPECT_TRUE(ItemsOf(items, clear->GetGameObject()).empty());
}

// What a build drew, item by item: the object, the kind, the sprite and the texts.
std::vector<std::string> Summary(std::span<const DrawItem> items)
{
    std::vector<std::string> out;
    for (const DrawItem& item : items) {
        std::string line = std::to_string(item.instanceId) + " " + std::to_string(static_cast<int>(item.kind)) + " " +
            item.spriteAddress;
        for (const TextRun& run : item.runs)
            line += " [" + run.text + "]";
        out.push_back(std::move(line));
    }
    return out;
}

// Guards a builder that is reused from build to build: after each change its result is compared
// with a list built from scratch, so anything stale it held on to would show as a difference.
TEST_F(DrawListTest, AKeptBuilderDrawsWhatAFreshListDrawsAndFollowsEveryChange)
{
    WorldCamera();
    auto* sprite = GameObject::Create("Monster")->AddComponent<SpriteRenderer>();
    sprite->SetSpriteAddress("Atlas/monster.spriteatlas[slime]");
    Image* panel = ColorBox("Panel", canvas, {0, 0, 300, 100}, Color::Gray());
    auto* label = Box("Label", panel->GetGameObject(), 0, 0, 300, 100)->AddComponent<Text>();
    label->SetText("Wave <color=#ff0000>10</color>");
    Image* badge = ColorBox("Badge", canvas, {400, 0, 50, 50}, Color::Red());
    runner.Step(1);

    DrawListBuilder builder;
    // The second round is the one that matters: nothing has changed, and the builder now starts
    // from its own earlier build instead of from nothing.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        EXPECT_EQ(Summary(builder.Build()), Summary(BuildDrawList()));
    }

    // The label goes from two runs to one and the badge disappears, so a reused builder has to
    // drop a run and an item as well as replace a text.
    label->SetText("Wave 11");
    badge->GetGameObject()->SetActive(false);
    runner.Step(1);
    const std::vector<std::string> changed = Summary(builder.Build());
    EXPECT_EQ(changed, Summary(BuildDrawList()));
    // A text item has no sprite address, so the empty field leaves two spaces between the kind and
    // the run. The 3 is the number of the text kind, so reordering EDrawKind would change this
    // string.
    EXPECT_NE(std::find(changed.begin(), changed.end(),
                        std::to_string(label->GetGameObject()->GetInstanceID()) + " 3  [Wave 11]"),
              changed.end())
        << "the new text, in one run";
    for (const std::string& line : changed)
        EXPECT_NE(line.rfind(std::to_string(badge->GetGameObject()->GetInstanceID()) + " ", 0), 0u) << "hidden";

    // The badge has to come back after a build without it, and the label changes colour with its
    // text untouched, so a check of the text alone would not notice the change.
    badge->GetGameObject()->SetActive(true);
    label->SetColor(Color::Green());
    runner.Step(1);
    // A span owns nothing, so its items are read here before the builder builds again.
    const std::span<const DrawItem> shown = builder.Build();
    EXPECT_EQ(Summary(shown), Summary(BuildDrawList()));
    const auto text = std::find_if(shown.begin(), shown.end(), [&](const DrawItem& item) {
        return item.instanceId == label->GetGameObject()->GetInstanceID();
    });
    ASSERT_NE(text, shown.end());
    // The summaries carry no colours, so the comparison above would pass with the old one; this
    // looks at the run itself.
    EXPECT_EQ(text->runs.front().color, Color::Green()) << "a new colour cuts the runs again";
}

} // namespace
} // namespace engine::test
