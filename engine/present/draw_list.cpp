#include "engine/present/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clipping.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

constexpr float kPlaceholderLabelSize = 28.0f; // canvas units of a placeholder button's name
const Color kOutlineColor{1.0f, 1.0f, 1.0f, 0.6f};
const Color kPlaceholderLabelColor{0.85f, 0.85f, 0.85f, 1.0f};

Rect BoxOf(const Vector3* points, int count)
{
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = -xMin, yMax = -xMin;
    for (int i = 0; i < count; ++i) {
        xMin = std::min(xMin, points[i].x);
        yMin = std::min(yMin, points[i].y);
        xMax = std::max(xMax, points[i].x);
        yMax = std::max(yMax, points[i].y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// ---- the world ----

struct WorldEntry {
    int layerValue;
    int order;
    float distance; // along the camera's view; farther draws first
    DrawItem item;
};

bool IsWhite(Color c) { return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f; }

Color SpriteColor(Color color, const std::string& address, bool drawsPicture)
{
    if (drawsPicture || address.empty() || !IsWhite(color))
        return color;
    Color placeholder = PlaceholderColor(address);
    placeholder.a = color.a;
    return placeholder;
}

// Sorting layer and order: a sorting group above sorts its whole hierarchy as one entry.
void SortKeyOf(const Renderer* renderer, int& layerValue, int& order)
{
    layerValue = SortingLayer::GetLayerValueFromID(renderer->SortingLayerID());
    order = renderer->SortingOrder();
    const SortingGroup* group = renderer->GetComponentInParent<SortingGroup>();
    if (group && group->IsActiveAndEnabled()) {
        layerValue = SortingLayer::GetLayerValueFromID(group->SortingLayerID());
        order = group->SortingOrder();
    }
}

Rect ScreenBoxOfWorld(const Camera* camera, const Bounds& bounds)
{
    const Vector3 c = bounds.Center(), e = bounds.Extents();
    const Vector3 corners[4] = {camera->WorldToScreenPoint({c.x - e.x, c.y - e.y, c.z}),
                                camera->WorldToScreenPoint({c.x + e.x, c.y - e.y, c.z}),
                                camera->WorldToScreenPoint({c.x - e.x, c.y + e.y, c.z}),
                                camera->WorldToScreenPoint({c.x + e.x, c.y + e.y, c.z})};
    return BoxOf(corners, 4);
}

// A sprite whose material carries a fill amount (the gauge shaders' "_Amount", 0..1) shows that
// part of itself, from its left edge (its right one when flipped).
void ApplyMaterialFill(const SpriteRenderer& sprite, DrawItem& item)
{
    static const int amountId = Shader::PropertyToID("_Amount");
    const std::shared_ptr<Material> material = sprite.SharedMaterial();
    if (!material || !material->HasFloat(amountId))
        return;
    const float amount = std::clamp(material->GetFloat(amountId), 0.0f, 1.0f);
    const float cut = item.rect.width * (1.0f - amount);
    if (item.flipX)
        item.rect.x += cut;
    item.rect.width -= cut;
    if (!item.flipX)
        item.spriteRect.width *= amount;
    else {
        item.spriteRect.x += item.spriteRect.width * (1.0f - amount);
        item.spriteRect.width *= amount;
    }
}

std::optional<DrawItem> SpriteItem(const SpriteRenderer* sprite, const Camera* camera)
{
    const Sprite* data = sprite->GetSprite();
    if (!data && sprite->SpriteAddress().empty())
        return std::nullopt; // a renderer without a sprite draws nothing
    Bounds bounds = sprite->GetBounds();
    if (!data) {
        // Without the sprite's rectangle its size is unknown: one world unit, times the scale.
        const Vector3 scale = sprite->GetTransform()->LossyScale();
        bounds.SetSize({std::fabs(scale.x), std::fabs(scale.y), 0.0f});
    }
    DrawItem item;
    item.rect = ScreenBoxOfWorld(camera, bounds);
    item.spriteAddress = sprite->SpriteAddress();
    item.texture = sprite->SpriteTexture().get();
    if (data)
        item.spriteRect = data->rect;
    item.pictureColor = sprite->GetColor();
    item.color = SpriteColor(sprite->GetColor(), item.spriteAddress, item.texture != nullptr);
    item.flipX = sprite->FlipX();
    item.flipY = sprite->FlipY();
    ApplyMaterialFill(*sprite, item);
    return item;
}

DrawItem LabelItem(const TextLabel* label, const Camera* camera)
{
    const Transform* t = label->GetTransform();
    const Vector3 at = camera->WorldToScreenPoint(t->Position());
    const Vector3 above = camera->WorldToScreenPoint(t->Position() + t->Up() * label->FontSize());
    const float pixels = std::max(1.0f, Vector2(above.x - at.x, above.y - at.y).Magnitude());
    DrawItem item;
    item.kind = EDrawKind::TEXT;
    item.rect = Rect(at.x, at.y - pixels * 0.5f, 0.0f, pixels);
    item.color = label->GetColor();
    item.runs.push_back({label->Text(), label->GetColor(), pixels / Text::kLineHeightPerSize, false, false, {}});
    item.wrap = false;
    switch (label->Alignment()) {
    case ETextAlignment::LEFT:
        item.alignment = ETextAnchor::MIDDLE_LEFT;
        break;
    case ETextAlignment::RIGHT:
        item.alignment = ETextAnchor::MIDDLE_RIGHT;
        break;
    default:
        item.alignment = ETextAnchor::MIDDLE_CENTER;
        break;
    }
    return item;
}

void AddCameraView(const Camera* camera, bool first, std::vector<DrawItem>& out)
{
    const Rect viewport = camera->PixelRect();
    if (first) {
        DrawItem clear;
        clear.rect = viewport;
        clear.color = camera->BackgroundColor();
        clear.color.a = 1.0f;
        clear.instanceId = camera->GetGameObject()->GetInstanceID();
        out.push_back(clear);
    }
    const Vector3 eye = camera->GetTransform()->Position();
    const Vector3 forward = camera->GetTransform()->Forward();
    std::vector<WorldEntry> entries;
    for (Renderer* renderer : Object::FindObjectsOfType<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || !camera->CullingMask().Contains(renderer->GetGameObject()->Layer()))
            continue;
        std::optional<DrawItem> item;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer))
            item = SpriteItem(sprite, camera);
        else if (const auto* label = dynamic_cast<const TextLabel*>(renderer); label && !label->Text().empty())
            item = LabelItem(label, camera);
        if (!item || item->color.a <= 0.0f)
            continue;
        item->clip = viewport;
        item->instanceId = renderer->GetGameObject()->GetInstanceID();
        WorldEntry entry{0, 0, Vector3::Dot(renderer->GetTransform()->Position() - eye, forward), std::move(*item)};
        SortKeyOf(renderer, entry.layerValue, entry.order);
        entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const WorldEntry& a, const WorldEntry& b) {
        if (a.layerValue != b.layerValue)
            return a.layerValue < b.layerValue;
        if (a.order != b.order)
            return a.order < b.order;
        return a.distance > b.distance;
    });
    for (WorldEntry& entry : entries)
        out.push_back(std::move(entry.item));
}

// ---- the canvases ----

// Where a canvas's world space lands on the screen.
struct CanvasView {
    const Camera* camera = nullptr; // nullptr: world units are screen pixels (overlay)
    Vector3 ToScreen(Vector3 world) const { return camera ? camera->WorldToScreenPoint(world) : world; }
    Rect ToScreen(const Rect& world) const
    {
        if (!camera)
            return world;
        const Vector3 corners[2] = {ToScreen(Vector3(world.XMin(), world.YMin(), 0.0f)),
                                    ToScreen(Vector3(world.XMax(), world.YMax(), 0.0f))};
        return BoxOf(corners, 2);
    }
};

CanvasView ViewOf(const Canvas* root)
{
    CanvasView view;
    if (root->RenderMode() == ERenderMode::WORLD_SPACE)
        view.camera = root->WorldCamera() ? root->WorldCamera() : Camera::Main();
    else
        view.camera = root->EventCamera();
    return view;
}

struct UiEntry {
    int sortingOrder;
    int sequence;
    DrawItem item;
};

class CanvasWalker {
public:
    explicit CanvasWalker(std::vector<UiEntry>& out) : m_out(out) {}

    void Walk(const Canvas* root)
    {
        m_view = ViewOf(root);
        Visit(root->GetTransform(), root->EffectiveSortingOrder());
    }

private:
    void Visit(const Transform* node, int sortingOrder)
    {
        const GameObject* object = node->GetGameObject();
        if (!object->ActiveInHierarchy())
            return;
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            sortingOrder = canvas->EffectiveSortingOrder();
        bool drewSomething = false;
        for (const Graphic* graphic : object->GetComponents<Graphic>())
            drewSomething = AddGraphic(graphic, sortingOrder) || drewSomething;
        if (!drewSomething)
            AddPlaceholder(object, sortingOrder);
        for (const Transform* child : node->Children())
            Visit(child, sortingOrder);
    }

    Rect ScreenRect(const RectTransform* rect) const
    {
        const std::array<Vector3, 4> corners = rect->WorldCorners();
        Vector3 screen[4];
        for (int i = 0; i < 4; ++i)
            screen[i] = m_view.ToScreen(corners[static_cast<std::size_t>(i)]);
        return BoxOf(screen, 4);
    }

    // Screen pixels per canvas unit of the object's rectangle.
    float PixelScale(const RectTransform* rect) const
    {
        const float local = rect->Rect().height;
        const Rect screen = ScreenRect(rect);
        if (local > 0.0f && screen.height > 0.0f)
            return screen.height / local;
        const Vector3 at = m_view.ToScreen(rect->GetTransform()->Position());
        const Vector3 up = m_view.ToScreen(rect->GetTransform()->Position() +
                                           rect->GetTransform()->Up() * rect->GetTransform()->LossyScale().y);
        return Vector2(up.x - at.x, up.y - at.y).Magnitude();
    }

    void Push(int sortingOrder, DrawItem item, const Graphic* graphic)
    {
        if (const std::optional<Rect> clip = Clipping::ClipRect(graphic))
            item.clip = m_view.ToScreen(*clip);
        item.instanceId = graphic->GetGameObject()->GetInstanceID();
        m_out.push_back({sortingOrder, m_sequence++, std::move(item)});
    }

    bool AddGraphic(const Graphic* graphic, int sortingOrder)
    {
        if (!Clipping::IsDrawn(graphic))
            return false;
        const RectTransform* rect = graphic->GetRectTransform();
        DrawItem item;
        item.rect = ScreenRect(rect);
        item.color = graphic->DisplayedColor();
        if (const auto* text = dynamic_cast<const Text*>(graphic))
            FillText(*text, PixelScale(rect), item);
        else if (const auto* image = dynamic_cast<const Image*>(graphic))
            FillImage(*image, item);
        else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            item.texture = raw->Texture().get();
            item.pictureColor = item.color;
        }
        if (item.kind == EDrawKind::TEXT && item.runs.empty())
            return true;
        Push(sortingOrder, std::move(item), graphic);
        return true;
    }

    static void FillText(const Text& text, float pixelScale, DrawItem& item)
    {
        item.kind = EDrawKind::TEXT;
        Color multiplier = text.TintColor();
        multiplier.a *= CanvasGroup::CombinedAlpha(text.GetGameObject());
        for (TextRun run : text.Runs()) {
            if (run.text.empty())
                continue;
            run.color = run.color * multiplier;
            run.size *= pixelScale;
            item.runs.push_back(std::move(run));
        }
        item.alignment = text.Alignment();
        item.wrap = text.HorizontalOverflow() == EHorizontalWrapMode::WRAP;
        item.lineSpacing = text.LineSpacing();
    }

    static void FillImage(const Image& image, DrawItem& item)
    {
        const bool hasSprite = image.HasSprite();
        if (hasSprite) {
            item.spriteAddress = image.Sprite();
            if (const Sprite* sprite = image.GetSprite())
                item.spriteRect = sprite->rect;
        }
        item.pictureColor = item.color;
        item.color = SpriteColor(item.color, hasSprite ? item.spriteAddress : std::string(), false);
        if (image.Type() == EImageType::FILLED)
            ApplyFill(image, item);
    }

    static void ApplyFill(const Image& image, DrawItem& item)
    {
        const float fill = image.FillAmount();
        const int origin = image.FillOrigin();
        Rect& r = item.rect;
        switch (image.FillMethod()) {
        case EFillMethod::HORIZONTAL:
            if (origin == 1)
                r.x += r.width * (1.0f - fill);
            r.width *= fill;
            return;
        case EFillMethod::VERTICAL:
            if (origin == 1)
                r.y += r.height * (1.0f - fill);
            r.height *= fill;
            return;
        default:
            break;
        }
        item.kind = EDrawKind::PIE;
        const float direction = image.FillClockwise() ? -1.0f : 1.0f;
        if (image.FillMethod() == EFillMethod::RADIAL_360) {
            // Origins bottom, right, top, left: the sweep starts pointing that way.
            static constexpr float kStart[4] = {-0.25f, 0.0f, 0.25f, 0.5f};
            item.pieStart = kStart[origin & 3];
            item.pieSweep = direction * fill;
        } else if (image.FillMethod() == EFillMethod::RADIAL_180) {
            // Origins bottom, left, top, right: the centre sits on that edge.
            static constexpr Vector2 kCenter[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
            static constexpr float kNormal[4] = {0.25f, 0.0f, -0.25f, 0.5f};
            item.pieCenter = kCenter[origin & 3];
            item.pieStart = kNormal[origin & 3] - direction * 0.25f;
            item.pieSweep = direction * 0.5f * fill;
        } else {
            // Origins bottom-left, top-left, top-right, bottom-right: the centre is that corner.
            static constexpr Vector2 kCenter[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
            static constexpr float kMiddle[4] = {0.125f, -0.125f, -0.375f, 0.375f};
            item.pieCenter = kCenter[origin & 3];
            item.pieStart = kMiddle[origin & 3] - direction * 0.125f;
            item.pieSweep = direction * 0.25f * fill;
        }
    }

    // A button whose graphic draws nothing still shows where it can be touched.
    void AddPlaceholder(const GameObject* object, int sortingOrder)
    {
        const Selectable* selectable = object->GetComponent<Selectable>();
        const Graphic* graphic = object->GetComponent<Graphic>();
        if (!selectable || !selectable->IsActiveAndEnabled() || !graphic || !graphic->IsActiveAndEnabled())
            return;
        const float alpha = CanvasGroup::CombinedAlpha(object) * (selectable->IsInteractable() ? 1.0f : 0.4f);
        if (alpha <= 0.0f || Clipping::VisibleRect(graphic).width <= 0.0f)
            return;
        const RectTransform* rect = graphic->GetRectTransform();
        DrawItem outline;
        outline.kind = EDrawKind::OUTLINE;
        outline.rect = ScreenRect(rect);
        outline.color = kOutlineColor;
        outline.color.a *= alpha;
        const float scale = PixelScale(rect);
        Push(sortingOrder, outline, graphic);
        if (object->GetComponentInChildren<Text>())
            return;
        DrawItem label;
        label.kind = EDrawKind::TEXT;
        label.rect = outline.rect;
        label.alignment = ETextAnchor::MIDDLE_CENTER;
        label.wrap = false;
        Color color = kPlaceholderLabelColor;
        color.a *= alpha;
        label.runs.push_back({object->Name(), color, kPlaceholderLabelSize * scale, false, false, {}});
        Push(sortingOrder, std::move(label), graphic);
    }

    std::vector<UiEntry>& m_out;
    CanvasView m_view;
    int m_sequence = 0;
};

} // namespace

Color PlaceholderColor(const std::string& address)
{
    // FNV-1a: the same address gives the same colour in every run and build.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : address)
        hash = (hash ^ c) * 16777619u;
    const float hue = static_cast<float>(hash % 360u) / 360.0f;
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    const float value = 0.65f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
    return Color::HSVToRGB(hue, saturation, value);
}

std::vector<DrawItem> BuildDrawList()
{
    std::vector<DrawItem> items;
    bool first = true;
    for (const Camera* camera : Camera::AllCameras()) {
        AddCameraView(camera, first, items);
        first = false;
    }

    std::vector<UiEntry> ui;
    CanvasWalker walker(ui);
    for (const Canvas* canvas : Canvas::FindAll())
        if (canvas->IsRootCanvas())
            walker.Walk(canvas);
    std::stable_sort(ui.begin(), ui.end(), [](const UiEntry& a, const UiEntry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
    for (UiEntry& entry : ui)
        items.push_back(std::move(entry.item));
    return items;
}

} // namespace engine
