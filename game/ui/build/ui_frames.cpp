#include "game/ui/build/ui_frames.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_toggle.h"

namespace korvane::ui {

namespace {

// A button at least this large (canvas units) is a touch area over the screen.
constexpr engine::Vector2 kScreenWide{1000.0f, 1700.0f};

bool StretchedOverParent(const engine::RectTransform& rect)
{
    return rect.AnchorMin() == engine::Vector2{0.0f, 0.0f} && rect.AnchorMax() == engine::Vector2{1.0f, 1.0f};
}

// An image with no picture, drawn plain and visible: what the templates give a panel or a body
// whose picture they leave to the frames.
bool IsPlainImage(const engine::Image* image)
{
    return image && !image->HasSprite() && image->Type() == engine::EImageType::SIMPLE && image->GetColor().a > 0.0f;
}

void Frame(engine::Image& image, std::string_view address)
{
    image.SetSprite(std::string(address));
    image.SetType(engine::EImageType::SLICED);
}

bool IsPanelName(std::string_view name)
{
    static constexpr std::array<std::string_view, 8> kPanels{
        "imgPanel", "imgBg", "imgCell", "imgCard", "ClearPanel", "DefeatPanel", "panelPurchase", "PanelCaution"};
    for (std::string_view panel : kPanels)
        if (name == panel)
            return true;
    return false;
}

// Whether an image child stretched over the object is its body (drawn or deliberately not).
bool HasBodyImage(engine::GameObject& object)
{
    for (const engine::Transform* child : object.GetTransform()->Children()) {
        engine::GameObject* part = child->GetGameObject();
        const auto* rect = engine::RectTransform::Of(part);
        if (part->GetComponent<engine::Image>() && rect && StretchedOverParent(*rect))
            return true;
    }
    return false;
}

// A button drawn by nothing but its touch area, small enough to be a control of its own.
bool IsBareButton(engine::GameObject& object)
{
    const auto* button = object.GetComponent<UiButton>();
    if (!button || !dynamic_cast<const RaycastCollider*>(button->TargetGraphic()))
        return false;
    if (object.GetComponent<engine::Image>() || HasBodyImage(object))
        return false;
    // Stretched over its parent it is a touch area over that, unless it is labelled as a button.
    const auto* rect = engine::RectTransform::Of(&object);
    if (!rect || (StretchedOverParent(*rect) && !button->text.Get()))
        return false;
    const engine::Vector2 size = rect->SizeDelta();
    return size.x < kScreenWide.x || size.y < kScreenWide.y;
}

// A look of a tab or toggle: its plain image framed, when stretched over the control (a small
// mark inside it keeps its look) or, for a tab, wherever it is.
void FrameLook(const engine::Ref<engine::GameObject>& part, std::string_view address, bool stretchedOnly)
{
    if (engine::GameObject* object = part.Get()) {
        auto* image = object->GetComponent<engine::Image>();
        const auto* rect = engine::RectTransform::Of(object);
        if (IsPlainImage(image) && (!stretchedOnly || (rect && StretchedOverParent(*rect))))
            Frame(*image, address);
    }
}

void Visit(engine::GameObject& object)
{
    if (IsBareButton(object)) {
        auto* image = object.AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        Frame(*image, kFrameButton);
    } else if (auto* image = object.GetComponent<engine::Image>(); IsPlainImage(image)) {
        const engine::Transform* parent = object.GetTransform()->Parent();
        const bool inPopup = parent && parent->GetGameObject()->GetComponent<UiLiesOver>();
        const auto* rect = engine::RectTransform::Of(&object);
        // A popup's background over all of it is no panel of its own.
        const bool popupBackground = inPopup && rect && StretchedOverParent(*rect);
        if (object.Name() == "imgBtn")
            Frame(*image, kFrameButtonPlain);
        else if (IsPanelName(object.Name()) && !popupBackground)
            Frame(*image, inPopup ? kFramePopup : kFramePanel);
    }
    if (const auto* tab = object.GetComponent<UiTab>()) {
        FrameLook(tab->goSelect, kFrameTabOn, false);
        FrameLook(tab->goUnSelect, kFrameTabOff, false);
    }
    // A toggle, or an on/off mark that takes touches, shows its two looks as buttons.
    if (const auto* toggle = object.GetComponent<UiToggle>()) {
        FrameLook(toggle->goActive, kFrameButtonPlain, true);
        FrameLook(toggle->goDisable, kFrameButtonPlain, true);
    } else if (const auto* mark = object.GetComponent<UiOnOff>(); mark && object.GetComponent<RaycastCollider>()) {
        FrameLook(mark->On, kFrameButtonPlain, true);
        FrameLook(mark->Off, kFrameButtonPlain, true);
    }
    // A red dot shows the round mark in its colour.
    if (const auto* dot = object.GetComponent<RedDotBehaviour>(); dot && dot->goRedDot.Get()) {
        if (auto* image = dot->goRedDot.Get()->GetComponent<engine::Image>(); IsPlainImage(image))
            image->SetSprite(std::string(kMarkDot));
    }
    for (engine::Transform* child : object.GetTransform()->Children())
        Visit(*child->GetGameObject());
}

} // namespace

void ApplyFrames(engine::GameObject& root) { Visit(root); }

} // namespace korvane::ui
