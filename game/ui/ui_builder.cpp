#include "game/ui/ui_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_canvases.h"

namespace korvane::ui_build {

namespace {

engine::GameObject* NewRectObject(const std::string& name, engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::RectTransform::Of(object);
    return object;
}

} // namespace

engine::GameObject* Canvas(const std::string& name, int sortingOrder, engine::Transform* parent)
{
    engine::GameObject* object = NewRectObject(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    if (parent)
        canvas->SetOverrideSorting(true);
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent)
{
    engine::GameObject* object = NewRectObject(name, parent);
    auto* rect = engine::RectTransform::Of(object);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size)
{
    engine::GameObject* object = NewRectObject(name, parent);
    auto* rect = engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

UiButton* Button(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size)
{
    engine::GameObject* object = Rect(name, parent, anchor, size);
    auto* area = object->AddComponent<RaycastCollider>();
    auto* button = object->AddComponent<UiButton>();
    button->SetTargetGraphic(area);
    return button;
}

UiButton* LabeledButton(const std::string& name, const std::string& labelName, const std::string& text,
                        engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size)
{
    UiButton* button = Button(name, parent, anchor, size);
    UiText* label = Text(labelName, button->GetTransform(), {0.5f, 0.5f}, text);
    engine::RectTransform::Of(label->GetGameObject())->SetSizeDelta(size);
    button->text = label;
    return button;
}

UiText* Text(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, const std::string& text)
{
    engine::GameObject* object = Rect(name, parent, anchor, {600.0f, 80.0f});
    auto* label = object->AddComponent<UiText>();
    label->SetRaycastTarget(false);
    label->Set(text);
    return label;
}

} // namespace korvane::ui_build
