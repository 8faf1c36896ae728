// The currency counter, the cost label and the price label over amounts the tests own (the
// inventory's lookup filled with test observables).
#include "kit_fixture.h"

#include <map>

#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/text/string_extensions.h"
#include "game/services/media/localize_controller.h"
#include "game/services/palette/game_palette.h"
#include "game/ui/kit/item_amounts.h"
#include "game/ui/kit/ui_currency.h"

namespace korvane::testing {
namespace {

using Pellam::Extensions::StringExtensions;

// The inventory's answers for the keys the test owns.
class TestInventory {
public:
    // Installs two lookups that differ on an unknown key: the amount reads as 0, while the
    // observable is absent. Widgets can thus show 0 and still know that there is nothing to
    // follow.
    TestInventory()
    {
        ItemAmounts::Install(
            [this](std::string_view key) {
                const auto found = amounts.find(std::string(key));
                return found == amounts.end() ? std::int64_t{0} : found->second->Value();
            },
            [this](std::string_view key) -> std::optional<engine::Observable<std::int64_t>> {
                const auto found = amounts.find(std::string(key));
                if (found == amounts.end())
                    return std::nullopt;
                return found->second->AsObservable();
            });
    }
    // The installed callbacks capture this object, so they must be taken out before it goes, or a
    // later lookup would read a dead map.
    ~TestInventory() { ItemAmounts::Reset(); }

    // The first use of a key creates its amount at 0. Merely naming a key therefore makes it known
    // to the lookups; a test that needs an unknown key must not index it.
    engine::ReactiveProperty<std::int64_t>& operator[](const std::string& key)
    {
        auto& slot = amounts[key];
        if (!slot)
            slot = std::make_unique<engine::ReactiveProperty<std::int64_t>>(0);
        return *slot;
    }

    // Each amount lives in its own allocation, so a reference such as gold stays valid while
    // further keys are added.
    std::map<std::string, std::unique_ptr<engine::ReactiveProperty<std::int64_t>>> amounts;
};

class CurrencyTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // Wired while inactive, as a template is, and shown after.
        engine::GameObject* root =
            ui::Build(ui::Rect("currency").Anchor({0.5f, 0.9f}).Size({300, 80}), mainCanvas->GetTransform());
        root->SetActive(false);
        widget = root->AddComponent<UiCurrency>();
        widget->TxtValue = ui::BuildAs<UiText>(ui::Text("txtValue").Anchor({0.5f, 0.5f}), root->GetTransform());
        widget->TxtAnimValue = ui::BuildAs<UiText>(ui::Text("txtAnim").Anchor({0.5f, 0.5f}), root->GetTransform());
        root->SetActive(true);
        palette = GamePalette::Palette();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // palette without checking it again.
        ASSERT_NE(palette, nullptr);
    }
    std::string Value() const { return widget->TxtValue->GetText(); }
    UiText* Anim() const { return widget->TxtAnimValue.Get(); }
    // The label sits on its parent's centre, so its local y is directly the distance it has
    // drifted.
    float AnimY() const { return Anim()->GetTransform()->LocalPosition().y; }

    // As a member it installs the lookups when the fixture is constructed, before SetUp builds any
    // widget.
    TestInventory inventory;
    UiCurrency* widget = nullptr;
    const GamePaletteAsset* palette = nullptr;
};

struct ChangeCase {
    const char* name;
    std::int64_t from;
    std::int64_t to;
    const char* text;
    bool rise;
};

// The cases mirror each other: same distance, opposite sign, so colour, text and drift direction
// have to flip together.
class CurrencyChangeTest : public CurrencyTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CurrencyChangeTest, AChangePopsTheDifferenceThatDriftsAndFadesWhileTheAmountCounts)
{
    const ChangeCase& c = GetParam();
    auto& gold = inventory["gold"];
    gold.SetValue(c.from);
    widget->Initialize("gold", gold);
    EXPECT_FALSE(Anim()->GetGameObject()->ActiveSelf()) << "binding shows no change";
    // Longer than the 0.8 s count, so the label rests on the starting amount before the change
    // under test.
    StepSeconds(0.9);
    EXPECT_EQ(Value(), StringExtensions::ToCurrency(c.from));

    gold.SetValue(c.to);
    // No frame runs between setting the amount and this check: the widget reacts within SetValue.
    ASSERT_TRUE(Anim()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Anim()->GetText(), c.text);
    const engine::Color colour = c.rise ? palette->BoostColor.PositiveColor : palette->BoostColor.OverColor;
    EXPECT_EQ(Anim()->GetColor(), colour);

    // Half of the 0.8 s animation. IN_OUT_QUAD gives 0.5 there, so the drift is 40 of 80 px.
    // IN_CUBIC gives 0.125, so alpha is about 0.875. The tolerances allow for frames that do not
    // end exactly on the half.
    StepSeconds(0.4);
    const float half = engine::Ease::Evaluate(engine::EEase::IN_OUT_QUAD, 0.5f);
    EXPECT_NEAR(AnimY(), (c.rise ? 80.0f : -80.0f) * half, 3.0f);
    EXPECT_NEAR(Anim()->GetColor().a, 1.0f - engine::Ease::Evaluate(engine::EEase::IN_CUBIC, 0.5f), 0.05f);
    const std::string counting = Value();
    // Halfway, the label must differ from both ends; otherwise the amount would have jumped
    // instead of counting.
    EXPECT_NE(counting, StringExtensions::ToCurrency(c.from));
    EXPECT_NE(counting, StringExtensions::ToCurrency(c.to));

    // Brings the total to 0.85 s, just past the end of drift, fade and count.
    StepSeconds(0.45);
    EXPECT_FALSE(Anim()->GetGameObject()->ActiveSelf()) << "hidden once its drift ends";
    // The label keeps its final place and alpha after it is hidden, so each new change has to set
    // both back before it shows.
    EXPECT_FLOAT_EQ(AnimY(), c.rise ? 80.0f : -80.0f);
    EXPECT_FLOAT_EQ(Anim()->GetColor().a, 0.0f);
    EXPECT_EQ(Value(), StringExtensions::ToCurrency(c.to));
    EXPECT_EQ(widget->LastValue(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Gold, CurrencyChangeTest,
                         ::testing::Values(ChangeCase{"Rise", 1000, 1250, "+ 250", true},
                                           ChangeCase{"Fall", 1250, 1000, "- 250", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrencyTest, TheInventoryFormCountsUpFromZeroOnANewWidget)
{
    inventory["gold"].SetValue(1000);
    // Given only a key, the widget looks the amount up and treats it as a change from 0, so it
    // pops "+ 1,000" at once. The form that is handed the amount itself shows no change on
    // binding.
    widget->Initialize(std::string("gold"));
    EXPECT_EQ(Anim()->GetText(), "+ 1,000");
    StepSeconds(0.85);
    EXPECT_EQ(Value(), "1,000");

    // A key the inventory has no entry for ends the binding: gold changes no longer reach it.
    widget->Initialize(std::string("ruby"));
    EXPECT_FALSE(widget->IsSubscribed());
    // The old amount goes on changing, but the label keeps its last text, since the binding to the
    // unknown key has ended the subscription.
    inventory["gold"].SetValue(5);
    StepSeconds(0.85);
    EXPECT_EQ(Value(), "1,000");
}

TEST_F(CurrencyTest, AChangeWhileHiddenShowsNoChangeTextAndCountsWhenShown)
{
    auto& gold = inventory["gold"];
    gold.SetValue(1250);
    widget->Initialize("gold", gold);
    StepSeconds(0.9);
    // Hiding ends the subscription, so the next amount is set unheard and has to be picked up when
    // the widget is shown.
    widget->GetGameObject()->SetActive(false);
    EXPECT_FALSE(widget->IsSubscribed());
    gold.SetValue(1500);
    widget->GetGameObject()->SetActive(true);
    EXPECT_FALSE(Anim()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Value(), "1,500") << "written at once";
    // One frame in, the count has started from 1,250 and lies short of 1,500, so the text written
    // on showing is replaced for the length of the count.
    Step();
    EXPECT_NE(Value(), "1,500") << "then counted from the old amount";
    StepSeconds(0.85);
    EXPECT_EQ(Value(), "1,500");
}

TEST_F(CurrencyTest, ASecondBindingEndsTheFirstAndADestroyedWidgetStopsItsTweens)
{
    auto& gold = inventory["gold"];
    auto& dia = inventory["dia"];
    gold.SetValue(100);
    dia.SetValue(7);
    widget->Initialize("gold", gold);
    // Rebinding happens with no frame in between, while the count for gold is still due. Both that
    // count and the subscription have to end, or 100 would be drawn over 7.
    widget->Initialize("dia", dia);
    StepSeconds(0.9);
    gold.SetValue(999);
    StepSeconds(0.9);
    EXPECT_EQ(Value(), "7") << "the gold amount no longer draws over the label";
    EXPECT_FALSE(Anim()->GetGameObject()->ActiveSelf());

    // Taken when everything is at rest, so that the tweens added by the next change are the only
    // difference, and the destroyed widget must bring the number back to exactly this.
    const int before = engine::TweenManager::Default().ActiveCount();
    dia.SetValue(70);
    EXPECT_GT(engine::TweenManager::Default().ActiveCount(), before);
    engine::Object::Destroy(widget->GetGameObject());
    Step();
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), before) << "count, drift and fade die with it";
    dia.SetValue(71); // nobody listens any more
}

TEST_F(CurrencyTest, AClickRaisesTheWidget)
{
    // The collider gives the pointer something to hit; the widget has none of its own here.
    widget->GetGameObject()->AddComponent<RaycastCollider>();
    std::vector<UiCurrency*> clicked;
    widget->onClick.Connect([&clicked](UiCurrency* w) { clicked.push_back(w); });
    Step();
    ASSERT_TRUE(ui->Tap("currency"));
    // Comparing the whole list checks two things at once: one tap raises one event, and the event
    // carries the widget itself.
    EXPECT_EQ(clicked, std::vector<UiCurrency*>{widget});
}

// --- the cost label --------------------------------------------------------------------------------

class CostTest : public CurrencyTest {
protected:
    // Adds a cost label beside the currency widget of the base fixture, which stays on the canvas
    // unbound.
    void SetUp() override
    {
        CurrencyTest::SetUp();
        engine::GameObject* root =
            ui::Build(ui::Rect("cost").Anchor({0.5f, 0.5f}).Size({300, 80}), mainCanvas->GetTransform());
        cost = root->AddComponent<UiCurrencyCost>();
        cost->TxtValue = ui::BuildAs<UiText>(ui::Text("txtValue").Anchor({0.5f, 0.5f}), root->GetTransform());
        cost->TxtDesc = ui::BuildAs<UiText>(ui::Text("txtDesc").Anchor({0.5f, 0.2f}), root->GetTransform());
    }
    // Builds the expected rich text from the palette's colours, so a palette change does not break
    // the tests.
    std::string Coloured(const std::string& text, bool enough) const
    {
        return StringExtensions::WrapRichTextColor(text, GamePalette::CurrencyColor(enough));
    }
    std::string Text() const { return cost->TxtValue->GetText(); }
    std::string Desc() const { return cost->TxtDesc->GetText(); }

    UiCurrencyCost* cost = nullptr;
};

// The cost is fixed at 500, and the held amounts sit on either side of the limit: 500 still pays
// for it, 499 does not.
struct CostCase {
    const char* name;
    std::int64_t held;
    bool ownColours;
    bool enough;
};

class CostColourTest : public CostTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(CostColourTest, ACostIsEnoughUpToTheAmountHeld)
{
    const CostCase& c = GetParam();
    inventory["gold"].SetValue(c.held);
    // Both own colours are set in every case, including those where the flag is off, so a label
    // that ignored the flag would come out in the wrong colour.
    cost->UseOwnColor = c.ownColours;
    cost->EnableCostColor = engine::Color::Green();
    cost->DisableCostColor = engine::Color::Magenta();
    cost->RefreshUi("gold", 500);
    const engine::Color colour = c.ownColours ? cost->GetCostColor(c.enough) : GamePalette::CurrencyColor(c.enough);
    EXPECT_EQ(Text(), StringExtensions::WrapRichTextColor("500", colour));
    // When the amount falls short, the description takes its text from the localisation key, so
    // the check holds in whichever language is loaded.
    EXPECT_EQ(Desc(), c.enough ? "" : LocalizeController::ToLocalize("not_enough_currency"));
}

INSTANTIATE_TEST_SUITE_P(Cost500, CostColourTest,
                         ::testing::Values(CostCase{"Held500", 500, false, true},
                                           CostCase{"Held499", 499, false, false},
                                           CostCase{"OwnColoursHeld500", 500, true, true},
                                           CostCase{"OwnColoursHeld499", 499, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CostTest, TheStockFormAndSpendingElsewhereRedrawTheLabel)
{
    auto& gold = inventory["gold"];
    gold.SetValue(35000);
    // The last argument asks for the stock behind the cost. The cost is written out in full, while
    // a stock of 35000 is shortened to 35K.
    cost->RefreshUi("gold", 1200, 35000, true);
    EXPECT_EQ(Text(), Coloured("1,200/35K", true));

    gold.SetValue(1000); // spent elsewhere
    // The cost of 1,200 stays, but 1,000 held no longer covers it, so number and colour both
    // change without another RefreshUi call.
    EXPECT_EQ(Text(), Coloured("1,200/1K", false));
    EXPECT_EQ(cost->Stock(), 1000);

    inventory["dia"].SetValue(0);
    // An amount of 0 still counts as an entry, so the label switches from gold to dia and follows
    // that from here on.
    cost->RefreshUi("dia", 500, 0, true);
    EXPECT_EQ(Text(), Coloured("500/0", false));
    gold.SetValue(90000);
    EXPECT_EQ(Text(), Coloured("500/0", false)) << "the earlier key's amount no longer draws";
}

TEST_F(CostTest, TheTextFormAndAKeyWithoutAnAmountIgnoreLaterChanges)
{
    auto& gold = inventory["gold"];
    gold.SetValue(600);
    cost->RefreshUi("gold", 500);
    // The text form is drawn without colour and drops the following that the call before it had
    // started.
    cost->RefreshUi("gold", std::string("FREE"));
    EXPECT_EQ(Text(), "FREE");
    gold.SetValue(100);
    EXPECT_EQ(Text(), "FREE");

    // Starts following gold again, so that the unknown key after it has a subscription to end.
    cost->RefreshUi("gold", 500);
    cost->RefreshUi("ruby", 300); // no entry: held 0, nothing to follow
    EXPECT_EQ(Text(), Coloured("300", false));
    EXPECT_FALSE(cost->IsSubscribed());
    gold.SetValue(1000);
    EXPECT_EQ(Text(), Coloured("300", false));
}

TEST_F(CostTest, ShowingTheSamePriceAgainKeepsItsFollowingAndRedrawsOnlyOnAChange)
{
    auto& gold = inventory["gold"];
    gold.SetValue(700);
    cost->RefreshUi("gold", 500, 0, true); // the stock given is stale: the live amount is shown
    EXPECT_EQ(Text(), Coloured("500/700", true));
    cost->RefreshUi("gold", 500, 0, true); // again, with the same stale stock
    EXPECT_EQ(Text(), Coloured("500/700", true));
    EXPECT_EQ(cost->Stock(), 700);
    gold.SetValue(400); // still followed
    // The repeated call must leave the subscription in place. Skipping the redraw is fine, losing
    // the key would freeze the label at 700.
    EXPECT_EQ(Text(), Coloured("500/400", false));
    // Same key and same stock, only a lower price: that alone has to redraw, and 400 held now
    // covers 300.
    cost->RefreshUi("gold", 300, 400, true);
    EXPECT_EQ(Text(), Coloured("300/400", true));

    // The text form in between: the same price afterwards is drawn again.
    cost->RefreshUi("gold", std::string("FREE"));
    cost->RefreshUi("gold", 300, 400, true);
    EXPECT_EQ(Text(), Coloured("300/400", true));
}

TEST_F(CostTest, ThePoolShowsHidesAndEndsTheSubscription)
{
    auto& gold = inventory["gold"];
    cost->RefreshUi("gold", 500);
    ASSERT_TRUE(cost->IsSubscribed());
    cost->ClearWhenHide();
    cost->OnReleaseFromPool();
    EXPECT_FALSE(cost->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cost->IsSubscribed());
    // Changed while the label is in the pool. The stock still reads 0 after it is taken out, so
    // neither this change nor the earlier use has leaked into the next one.
    gold.SetValue(800);
    cost->OnGetFromPool();
    EXPECT_TRUE(cost->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cost->Stock(), 0);
    // Subscribed once more, so that there is something for the pool's destroy call to end.
    cost->RefreshUi("gold", 500);
    cost->OnDestroyFromPool();
    EXPECT_FALSE(cost->IsSubscribed());
}

// The price text is shown exactly as given, a plain amount or a store price alike. The icon is
// switched through the image's enabled flag, so its object stays active.
TEST_F(CostTest, APriceShowsItsIconOnlyWhenOneIsGiven)
{
    engine::GameObject* root =
        ui::Build(ui::Rect("price").Anchor({0.5f, 0.3f}).Size({300, 80}), mainCanvas->GetTransform());
    auto* price = root->AddComponent<UiPrice>();
    price->txtPrice = ui::BuildAs<UiText>(ui::Text("txtPrice").Anchor({0.5f, 0.5f}), root->GetTransform());
    price->iconMoney = ui::Build(ui::Rect("icon").Anchor({0.1f, 0.5f}).Size({40, 40}), root->GetTransform())
                           ->AddComponent<engine::Image>();
    price->RefreshUi("Atlas/ui.spriteatlas[gold]", "1,000");
    EXPECT_EQ(price->txtPrice->GetText(), "1,000");
    EXPECT_TRUE(price->iconMoney->Enabled());
    EXPECT_EQ(price->iconMoney->Sprite(), "Atlas/ui.spriteatlas[gold]");
    price->RefreshUi("", "$0.99");
    EXPECT_FALSE(price->iconMoney->Enabled());
    EXPECT_EQ(price->txtPrice->GetText(), "$0.99");
}

} // namespace
} // namespace korvane::testing
