// Every template the UI core registers builds cleanly: popups come hidden with their class, every
// wired reference is there, and the names the tutorial looks objects up by are unique.
#include "ui_core_fixture.h"

#include <functional>
#include <set>

#include "engine/log/log.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane::testing {
namespace {

struct TemplateCase {
    const char* name;
    std::string_view address;
    std::function<bool(const engine::GameObject*)> isPopupClass; // empty: not a popup
    // Compared only for popups; the false given for the other templates is not checked.
    bool blocksBackKey;
};

// Wraps the class check in a plain function, so one table can hold cases for different popup
// classes.
template <class T> std::function<bool(const engine::GameObject*)> PopupOf()
{
    return [](const engine::GameObject* root) { return root->GetComponent<T>() != nullptr; };
}

class TemplateTest : public UiCoreFixture, public ::testing::WithParamInterface<TemplateCase> {};

// The names of the nodes active in the hierarchy under node, repeated ones twice.
void CollectActiveNames(const engine::Transform* node, std::multiset<std::string>& names)
{
    // An inactive node ends the walk for its whole subtree, so hidden nodes may repeat a name.
    if (!node->GetGameObject()->ActiveInHierarchy())
        return;
    names.insert(node->GetGameObject()->Name());
    for (const engine::Transform* child : node->Children())
        CollectActiveNames(child, names);
}

TEST_P(TemplateTest, BuildsWithoutErrorsHiddenWhenAPopupAndWithEveryReferenceWired)
{
    const TemplateCase& c = GetParam();
    // The capture has to exist before the template is built, or errors logged while building would
    // be missed.
    engine::ScopedLogCapture log;
    engine::GameObject* root = engine::AssetStore::Main().Instantiate(c.address);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 0);

    if (c.isPopupClass) {
        EXPECT_FALSE(root->ActiveSelf()) << "so its first show wakes it";
        EXPECT_TRUE(c.isPopupClass(root));
        const auto* popup = root->GetComponent<UiPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->BlockEscKey, c.blocksBackKey);
    }

    // The true argument takes in inactive objects, which matters because a popup's root is still
    // hidden at this point.
    for (const UiComponent* component : root->GetComponentsInChildren<UiComponent>(true)) {
        UiComponent::References references;
        component->CollectReferences(references);
        for (const auto& [field, object] : references)
            EXPECT_NE(object, nullptr) << component->GetGameObject()->Name() << "." << field;
    }

    // A popup is activated only after its hidden state was checked. Left inactive, the walk would
    // stop at the root, the set would stay empty and the name check would pass without testing
    // anything.
    root->SetActive(true);
    std::multiset<std::string> names;
    CollectActiveNames(root->GetTransform(), names);
    // The multiset holds a repeated name once per node, so a name used twice counts 2 and is
    // reported twice.
    for (const std::string& name : names)
        EXPECT_EQ(names.count(name), 1u) << name;
    engine::Object::Destroy(root);
}

// Empty braces give an empty function, which marks a template as not a popup. The last argument
// makes the test name from the case name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateTest,
    ::testing::Values(TemplateCase{"ToastCanvas", ui_address::kToastCanvas, {}, false},
                      TemplateCase{"OverlayCanvas", ui_address::kOverlayCanvas, {}, false},
                      TemplateCase{"Quit", ui_address::kQuitPopup, PopupOf<UiConfirmPopup>(), false},
                      TemplateCase{"Notice", ui_address::kNoticePopup, PopupOf<UiNoticePopup>(), true},
                      TemplateCase{"Error", ui_address::kErrorPopup, PopupOf<UiErrorPopup>(), true},
                      TemplateCase{"Toast", ui_address::kToastPopup, PopupOf<UiToastPopup>(), false},
                      TemplateCase{"Reward", ui_address::kRewardPopup, PopupOf<UiRewardPopup>(), false},
                      TemplateCase{"RewardCell", ui_address::kRewardCell, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::testing
