#include "engine/present/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/render/tilemap.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clipping.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

// The builder's working storage: items are filled in place in the order they are found (their
// strings and runs keep their storage), sorted by keys, and copied into the output in draw order.
struct DrawListBuilder::Storage {
    struct WorldKey {
        int layerValue;
        int order;
        float distance; // along the camera's view; farther draws first
        std::uint32_t slot;
    };
    struct UiKey {
        int sortingOrder;
        std::uint32_t slot; // also the order the walk found it in
        // A sprite or world label under a canvas: the ones found side by side (the parts of one
        // body) sort among themselves by sorting layer and order, as they do in the world.
        bool renderer = false;
        int layerValue = 0;
        int order = 0;
        std::uint32_t place = 0; // the draw order within the sorting order
    };

    std::vector<DrawItem> found;
    std::size_t foundCount = 0;
    std::vector<DrawItem> out;
    std::size_t outCount = 0;
    std::vector<WorldKey> world;
    std::vector<UiKey> ui;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Canvas*> canvases;

    // A found item reset to the defaults; a TEXT item keeps its runs for the filler to overwrite.
    DrawItem& Take(EDrawKind kind)
    {
        if (foundCount == found.size())
            found.emplace_back();
        DrawItem& item = found[foundCount++];
        item.kind = kind;
        item.rect = {};
        item.clip.reset();
        item.color = Color::White();
        item.pictureColor = Color::White();
        item.spriteAddress.clear();
        item.spriteRect = {};
        item.texture = nullptr;
        item.flipX = item.flipY = false;
        item.rotation = 0.0f;
        item.sliced = false;
        item.sliceBorder = {};
        item.sliceScale = 1.0f;
        item.pieCenter = {0.5f, 0.5f};
        item.pieStart = 0.0f;
        item.pieSweep = 1.0f;
        if (kind != EDrawKind::TEXT)
            item.runs.clear();
        item.alignment = ETextAnchor::UPPER_LEFT;
        item.wrap = true;
        item.lineSpacing = 1.0f;
        item.instanceId = 0;
        return item;
    }
    // The last item taken is not drawn after all.
    void DropLast() { --foundCount; }
    std::uint32_t LastSlot() const { return static_cast<std::uint32_t>(foundCount - 1); }

    void Emit(const DrawItem& item)
    {
        if (outCount == out.size())
            out.push_back(item);
        else
            out[outCount] = item;
        ++outCount;
    }
};

namespace {

using Storage = DrawListBuilder::Storage;

// The run's look at index i of the item's runs, overwriting what the slot held (its text keeps
// its storage).
TextRun& RunAt(DrawItem& item, std::size_t i)
{
    if (i == item.runs.size())
        item.runs.emplace_back();
    return item.runs[i];
}

void SetRun(TextRun& run, const std::string& text, Color color, float size, bool bold, bool italic,
            const std::string& link)
{
    run.text.assign(text);
    run.color = color;
    run.size = size;
    run.bold = bold;
    run.italic = italic;
    run.link.assign(link);
}

constexpr float kPlaceholderLabelSize = 28.0f; // canvas units of a placeholder button's name
const Color kOutlineColor{1.0f, 1.0f, 1.0f, 0.6f};
// How much of its alpha a control that cannot be used keeps.
constexpr float kDisabledAlpha = 0.4f;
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

// Where world positions land on the screen: through a camera, or, under an overlay canvas, as
// they are (the canvas's world units are screen pixels). A sprite under a canvas is drawn in the
// canvas's pass and mapped as the canvas maps its rectangles.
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

Rect ScreenBoxOfWorld(const CanvasView& view, const Bounds& bounds)
{
    const Vector3 c = bounds.Center(), e = bounds.Extents();
    const Vector3 corners[4] = {view.ToScreen({c.x - e.x, c.y - e.y, c.z}), view.ToScreen({c.x + e.x, c.y - e.y, c.z}),
                                view.ToScreen({c.x - e.x, c.y + e.y, c.z}), view.ToScreen({c.x + e.x, c.y + e.y, c.z})};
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

// A sprite turned about the view's axis: its rectangle, unturned, around its turned centre, with
// the angle the painter turns the picture by.
void TurnWithTransform(const SpriteRenderer* sprite, const CanvasView& view, const Bounds& bounds, DrawItem& item)
{
    const Transform* t = sprite->GetTransform();
    float angle = t->Rotation().EulerAngles().z;
    if (angle > 180.0f)
        angle -= 360.0f;
    if (std::fabs(angle) < 0.01f)
        return;
    // The bounds' centre lies off the pivot by the pivot's offset, which turns with the sprite.
    const Vector3 pivot = t->Position();
    const Vector3 offset = bounds.Center() - Vector3(pivot.x, pivot.y, bounds.Center().z);
    const float radians = angle * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector3 centre(pivot.x + offset.x * c - offset.y * s, pivot.y + offset.x * s + offset.y * c,
                         bounds.Center().z);
    const Vector3 at = view.ToScreen(centre);
    const Vector3 right = view.ToScreen(centre + Vector3(1.0f, 0.0f, 0.0f));
    const float pixels = std::fabs(right.x - at.x); // screen pixels a world unit
    const float w = bounds.Size().x * pixels, h = bounds.Size().y * pixels;
    item.rect = Rect(at.x - w * 0.5f, at.y - h * 0.5f, w, h);
    item.rotation = angle;
}

// False for a renderer without a sprite, which draws nothing.
bool FillSprite(const SpriteRenderer* sprite, const CanvasView& view, Storage& storage)
{
    const Sprite* data = sprite->GetSprite();
    if (!data && sprite->SpriteAddress().empty())
        return false;
    Bounds bounds = sprite->GetBounds();
    if (!data) {
        // Without the sprite's rectangle its size is unknown: one world unit, times the scale.
        const Vector3 scale = sprite->GetTransform()->LossyScale();
        bounds.SetSize({std::fabs(scale.x), std::fabs(scale.y), 0.0f});
    }
    DrawItem& item = storage.Take(EDrawKind::FILL);
    item.rect = ScreenBoxOfWorld(view, bounds);
    if (data && sprite->DrawsTurned())
        TurnWithTransform(sprite, view, bounds, item);
    item.spriteAddress.assign(sprite->SpriteAddress());
    item.texture = sprite->SpriteTexture().get();
    if (data)
        item.spriteRect = data->rect;
    item.pictureColor = sprite->GetColor();
    item.color = SpriteColor(sprite->GetColor(), item.spriteAddress, item.texture != nullptr);
    item.flipX = sprite->FlipX();
    item.flipY = sprite->FlipY();
    ApplyMaterialFill(*sprite, item);
    return true;
}

// One item a tile, each filling its cell; cells outside the view are left out. The tiles are
// sorted as their renderer.
void FillTiles(const TilemapRenderer* renderer, const Camera* camera, const Rect& viewport,
               const Storage::WorldKey& key, Storage& storage)
{
    const Tilemap* tilemap = renderer->GetTilemap();
    if (!tilemap)
        return;
    tilemap->ForEachTile([&](Vector3Int cell, const TileBase& base) {
        const auto* tile = dynamic_cast<const Tile*>(&base);
        if (!tile || !tile->HasSprite() || tile->color.a <= 0.0f)
            return;
        const Vector3 corners[2] = {camera->WorldToScreenPoint(tilemap->CellToWorld(cell)),
                                    camera->WorldToScreenPoint(tilemap->CellToWorld(cell + Vector3Int(1, 1, 0)))};
        const Rect rect = BoxOf(corners, 2);
        if (rect.XMax() < viewport.XMin() || rect.XMin() > viewport.XMax() || rect.YMax() < viewport.YMin() ||
            rect.YMin() > viewport.YMax())
            return;
        DrawItem& item = storage.Take(EDrawKind::FILL);
        item.rect = rect;
        const Sprite& sprite = tile->sprite;
        if (sprite.atlasAddress.empty())
            item.spriteAddress.assign(sprite.name);
        else {
            item.spriteAddress.assign(sprite.atlasAddress);
            item.spriteAddress.push_back('[');
            item.spriteAddress.append(sprite.name);
            item.spriteAddress.push_back(']');
        }
        item.spriteRect = sprite.rect;
        item.texture = tile->texture.get();
        item.pictureColor = tile->color * renderer->GetColor();
        item.color = SpriteColor(item.pictureColor, item.spriteAddress, item.texture != nullptr);
        item.clip = viewport;
        item.instanceId = renderer->GetGameObject()->GetInstanceID();
        Storage::WorldKey tileKey = key;
        tileKey.slot = storage.LastSlot();
        storage.world.push_back(tileKey);
    });
}

void FillLabel(const TextLabel* label, const CanvasView& view, Storage& storage)
{
    const Transform* t = label->GetTransform();
    const Vector3 at = view.ToScreen(t->Position());
    const Vector3 above = view.ToScreen(t->Position() + t->Up() * label->FontSize());
    const float pixels = std::max(1.0f, Vector2(above.x - at.x, above.y - at.y).Magnitude());
    DrawItem& item = storage.Take(EDrawKind::TEXT);
    item.rect = Rect(at.x, at.y - pixels * 0.5f, 0.0f, pixels);
    item.color = label->GetColor();
    item.runs.resize(1);
    SetRun(item.runs[0], label->Text(), label->GetColor(), pixels / Text::kLineHeightPerSize, false, false, {});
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
}

// Whether a renderer draws in a canvas's pass instead of the cameras': a sprite or world label
// whose outermost canvas above is active and enabled (the canvases walked).
bool DrawsInCanvas(const Renderer* renderer)
{
    if (!dynamic_cast<const SpriteRenderer*>(renderer) && !dynamic_cast<const TextLabel*>(renderer))
        return false;
    const Canvas* root = nullptr;
    for (const Transform* t = renderer->GetTransform(); t; t = t->Parent())
        if (const Canvas* canvas = t->GetGameObject()->GetComponent<Canvas>())
            root = canvas;
    return root && root->IsActiveAndEnabled();
}

void AddCameraView(const Camera* camera, bool first, Storage& storage)
{
    const Rect viewport = camera->PixelRect();
    if (first) {
        DrawItem& clear = storage.Take(EDrawKind::FILL);
        clear.rect = viewport;
        clear.color = camera->BackgroundColor();
        clear.color.a = 1.0f;
        clear.instanceId = camera->GetGameObject()->GetInstanceID();
        storage.Emit(clear);
    }
    const CanvasView view{camera};
    const Vector3 eye = camera->GetTransform()->Position();
    const Vector3 forward = camera->GetTransform()->Forward();
    storage.world.clear();
    for (Renderer* renderer : storage.renderers) {
        if (!renderer->IsActiveAndEnabled() || !camera->CullingMask().Contains(renderer->GetGameObject()->Layer()))
            continue;
        if (const auto* tiles = dynamic_cast<const TilemapRenderer*>(renderer)) {
            Storage::WorldKey key{0, 0, Vector3::Dot(renderer->GetTransform()->Position() - eye, forward), 0};
            SortKeyOf(renderer, key.layerValue, key.order);
            FillTiles(tiles, camera, viewport, key, storage);
            continue;
        }
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            if (!FillSprite(sprite, view, storage))
                continue;
        } else if (const auto* label = dynamic_cast<const TextLabel*>(renderer); label && !label->Text().empty()) {
            FillLabel(label, view, storage);
        } else {
            continue;
        }
        DrawItem& item = storage.found[storage.LastSlot()];
        if (item.color.a <= 0.0f) {
            storage.DropLast();
            continue;
        }
        item.clip = viewport;
        item.instanceId = renderer->GetGameObject()->GetInstanceID();
        Storage::WorldKey key{0, 0, Vector3::Dot(renderer->GetTransform()->Position() - eye, forward),
                              storage.LastSlot()};
        SortKeyOf(renderer, key.layerValue, key.order);
        storage.world.push_back(key);
    }
    // The slot breaks ties: equal keys keep the order they were found in.
    std::sort(storage.world.begin(), storage.world.end(), [](const Storage::WorldKey& a, const Storage::WorldKey& b) {
        if (a.layerValue != b.layerValue)
            return a.layerValue < b.layerValue;
        if (a.order != b.order)
            return a.order < b.order;
        if (a.distance != b.distance)
            return a.distance > b.distance;
        return a.slot < b.slot;
    });
    for (const Storage::WorldKey& key : storage.world)
        storage.Emit(storage.found[key.slot]);
}

// ---- the canvases ----

CanvasView ViewOf(const Canvas* root)
{
    CanvasView view;
    if (root->RenderMode() == ERenderMode::WORLD_SPACE)
        view.camera = root->WorldCamera() ? root->WorldCamera() : Camera::Main();
    else
        view.camera = root->EventCamera();
    return view;
}

class CanvasWalker {
public:
    explicit CanvasWalker(Storage& storage) : m_storage(storage) {}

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
        bool hasRenderer = false;
        for (std::size_t i = 0, n = object->ComponentCount(); i < n; ++i) {
            const Component* component = object->ComponentAt(i);
            if (const auto* graphic = dynamic_cast<const Graphic*>(component))
                drewSomething = AddGraphic(graphic, sortingOrder) || drewSomething;
            else if (dynamic_cast<const Renderer*>(component))
                hasRenderer = true;
        }
        if (!drewSomething)
            AddPlaceholder(object, sortingOrder);
        // A sprite under a cell draws over the cell's graphics and under the cell's later siblings.
        if (hasRenderer)
            AddRenderers(object, sortingOrder);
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

    // A sprite that shows only inside masks (a dice body in a scrolling strip's cell) is clipped
    // by the UI masks above; any other (the body's copy dragged out of the strip) is not.
    static bool ClippedByMasks(const Renderer* renderer)
    {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        return sprite && sprite->MaskInteraction() == ESpriteMaskInteraction::VISIBLE_INSIDE_MASK;
    }

    // The object's sprites and world labels, mapped as the canvas maps its rectangles, faded with
    // the canvas groups above and clipped as ClippedByMasks says.
    void AddRenderers(const GameObject* object, int sortingOrder)
    {
        for (std::size_t i = 0, n = object->ComponentCount(); i < n; ++i) {
            const auto* renderer = dynamic_cast<const Renderer*>(object->ComponentAt(i));
            if (!renderer || !renderer->IsActiveAndEnabled())
                continue;
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
                if (!FillSprite(sprite, m_view, m_storage))
                    continue;
            } else if (const auto* label = dynamic_cast<const TextLabel*>(renderer); label && !label->Text().empty()) {
                FillLabel(label, m_view, m_storage);
            } else {
                continue;
            }
            DrawItem& item = m_storage.found[m_storage.LastSlot()];
            const float alpha = CanvasGroup::CombinedAlpha(object);
            item.color.a *= alpha;
            item.pictureColor.a *= alpha;
            for (TextRun& run : item.runs)
                run.color.a *= alpha;
            if (item.color.a <= 0.0f) {
                m_storage.DropLast();
                continue;
            }
            if (ClippedByMasks(renderer))
                if (const std::optional<Rect> clip = Clipping::ClipRectAt(object->GetTransform()))
                    item.clip = m_view.ToScreen(*clip);
            item.instanceId = object->GetInstanceID();
            Storage::UiKey key{sortingOrder, m_storage.LastSlot()};
            key.renderer = true;
            SortKeyOf(renderer, key.layerValue, key.order);
            m_storage.ui.push_back(key);
        }
    }

    // The last item taken is drawn at that sorting order.
    void Push(int sortingOrder, const Graphic* graphic)
    {
        DrawItem& item = m_storage.found[m_storage.LastSlot()];
        if (const std::optional<Rect> clip = Clipping::ClipRect(graphic))
            item.clip = m_view.ToScreen(*clip);
        item.instanceId = graphic->GetGameObject()->GetInstanceID();
        m_storage.ui.push_back({sortingOrder, m_storage.LastSlot()});
    }

    bool AddGraphic(const Graphic* graphic, int sortingOrder)
    {
        if (!Clipping::IsDrawn(graphic))
            return false;
        const RectTransform* rect = graphic->GetRectTransform();
        const auto* text = dynamic_cast<const Text*>(graphic);
        DrawItem& item = m_storage.Take(text ? EDrawKind::TEXT : EDrawKind::FILL);
        item.rect = ScreenRect(rect);
        item.color = graphic->DisplayedColor();
        item.color.a *= UsableAlpha(graphic);
        if (text)
            FillText(*text, PixelScale(rect), item);
        else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            FillImage(*image, item);
            if (item.sliced)
                item.sliceScale = PixelScale(rect);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            item.texture = raw->Texture().get();
            item.pictureColor = item.color;
        }
        if (item.kind == EDrawKind::TEXT && item.runs.empty()) {
            m_storage.DropLast();
            return true;
        }
        Push(sortingOrder, graphic);
        return true;
    }

    static void FillText(const Text& text, float pixelScale, DrawItem& item)
    {
        item.kind = EDrawKind::TEXT;
        Color multiplier = text.TintColor();
        multiplier.a *= CanvasGroup::CombinedAlpha(text.GetGameObject());
        std::size_t count = 0;
        for (const TextRun& run : text.Runs()) {
            if (run.text.empty())
                continue;
            SetRun(RunAt(item, count++), run.text, run.color * multiplier, run.size * pixelScale, run.bold, run.italic,
                   run.link);
        }
        item.runs.resize(count);
        item.alignment = text.Alignment();
        item.wrap = text.HorizontalOverflow() == EHorizontalWrapMode::WRAP;
        item.lineSpacing = text.LineSpacing();
    }

    static void FillImage(const Image& image, DrawItem& item)
    {
        const bool hasSprite = image.HasSprite();
        if (hasSprite) {
            item.spriteAddress.assign(image.Sprite());
            if (const Sprite* sprite = image.GetSprite()) {
                item.spriteRect = sprite->rect;
                item.sliceBorder = sprite->border;
            }
            item.sliced = image.Type() == EImageType::SLICED;
        }
        item.pictureColor = item.color;
        static const std::string kNone;
        item.color = SpriteColor(item.color, hasSprite ? item.spriteAddress : kNone, false);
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

    // A control whose target graphic draws nothing (a touch area) cannot show its state by tint,
    // so what its object draws (the frame it wears) is dimmed while it cannot be used, as its
    // placeholder would be.
    static float UsableAlpha(const Graphic* graphic)
    {
        const Selectable* selectable = graphic->GetGameObject()->GetComponent<Selectable>();
        if (!selectable || !selectable->IsActiveAndEnabled() || selectable->IsInteractable())
            return 1.0f;
        const Graphic* target = selectable->TargetGraphic();
        return target && target != graphic && !target->DrawsGeometry() ? kDisabledAlpha : 1.0f;
    }

    // Whether an image child drawn over the whole of the area is the button's body (which then
    // shows where it can be touched).
    bool HasBodyOver(const GameObject* object, const Rect& area) const
    {
        constexpr float kSlack = 1.0f;
        for (const Transform* child : object->GetTransform()->Children()) {
            const Image* body = child->GetGameObject()->GetComponent<Image>();
            if (!body || !Clipping::IsDrawn(body))
                continue;
            const Rect r = ScreenRect(body->GetRectTransform());
            if (r.XMin() <= area.XMin() + kSlack && r.YMin() <= area.YMin() + kSlack &&
                r.XMax() >= area.XMax() - kSlack && r.YMax() >= area.YMax() - kSlack)
                return true;
        }
        return false;
    }

    // A button whose graphic draws nothing still shows where it can be touched, unless an image
    // child drawn over all of it is its body.
    void AddPlaceholder(const GameObject* object, int sortingOrder)
    {
        const Selectable* selectable = object->GetComponent<Selectable>();
        const Graphic* graphic = object->GetComponent<Graphic>();
        if (!selectable || !selectable->IsActiveAndEnabled() || !graphic || !graphic->IsActiveAndEnabled())
            return;
        const float alpha = CanvasGroup::CombinedAlpha(object) * (selectable->IsInteractable() ? 1.0f : kDisabledAlpha);
        if (alpha <= 0.0f || Clipping::VisibleRect(graphic).width <= 0.0f)
            return;
        const RectTransform* rect = graphic->GetRectTransform();
        if (HasBodyOver(object, ScreenRect(rect)))
            return;
        DrawItem& outline = m_storage.Take(EDrawKind::OUTLINE);
        outline.rect = ScreenRect(rect);
        outline.color = kOutlineColor;
        outline.color.a *= alpha;
        const Rect outlineRect = outline.rect;
        const float scale = PixelScale(rect);
        Push(sortingOrder, graphic);
        if (object->GetComponentInChildren<Text>())
            return;
        DrawItem& label = m_storage.Take(EDrawKind::TEXT);
        label.rect = outlineRect;
        label.alignment = ETextAnchor::MIDDLE_CENTER;
        label.wrap = false;
        Color color = kPlaceholderLabelColor;
        color.a *= alpha;
        label.runs.resize(1);
        static const std::string kNoLink;
        SetRun(label.runs[0], object->Name(), color, kPlaceholderLabelSize * scale, false, false, kNoLink);
        Push(sortingOrder, graphic);
    }

    Storage& m_storage;
    CanvasView m_view;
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

DrawListBuilder::DrawListBuilder() : m_storage(std::make_unique<Storage>()) {}
DrawListBuilder::~DrawListBuilder() = default;

std::span<const DrawItem> DrawListBuilder::Build()
{
    Storage& storage = *m_storage;
    storage.foundCount = 0;
    storage.outCount = 0;
    Camera::AllCamerasInto(storage.cameras);
    if (!storage.cameras.empty()) {
        Object::FindObjectsOfTypeInto(storage.renderers);
        std::erase_if(storage.renderers, DrawsInCanvas);
    }
    bool first = true;
    for (const Camera* camera : storage.cameras) {
        AddCameraView(camera, first, storage);
        first = false;
    }

    storage.ui.clear();
    CanvasWalker walker(storage);
    Canvas::FindAllInto(storage.canvases);
    for (const Canvas* canvas : storage.canvases)
        if (canvas->IsRootCanvas())
            walker.Walk(canvas);
    // Within a sorting order the walk's order holds, except that renderers found side by side
    // sort among themselves by layer and order (the slot breaks ties).
    std::vector<Storage::UiKey>& ui = storage.ui;
    for (std::size_t begin = 0; begin < ui.size();) {
        std::size_t end = begin + 1;
        if (ui[begin].renderer) {
            while (end < ui.size() && ui[end].renderer && ui[end].sortingOrder == ui[begin].sortingOrder)
                ++end;
            std::sort(ui.begin() + static_cast<std::ptrdiff_t>(begin), ui.begin() + static_cast<std::ptrdiff_t>(end),
                      [](const Storage::UiKey& a, const Storage::UiKey& b) {
                          if (a.layerValue != b.layerValue)
                              return a.layerValue < b.layerValue;
                          if (a.order != b.order)
                              return a.order < b.order;
                          return a.slot < b.slot;
                      });
        }
        begin = end;
    }
    for (std::size_t i = 0; i < ui.size(); ++i)
        ui[i].place = static_cast<std::uint32_t>(i);
    std::sort(ui.begin(), ui.end(), [](const Storage::UiKey& a, const Storage::UiKey& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.place < b.place;
    });
    for (const Storage::UiKey& key : storage.ui)
        storage.Emit(storage.found[key.slot]);
    return {storage.out.data(), storage.outCount};
}

std::vector<DrawItem> BuildDrawList()
{
    DrawListBuilder builder;
    const std::span<const DrawItem> items = builder.Build();
    return {items.begin(), items.end()};
}

} // namespace engine
