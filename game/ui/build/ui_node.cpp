/*
 * Turns a described tree of nodes into live engine objects. The chained setters touch no object:
 * they store steps, children or a flag on the node, and BuildNode replays them on the object it
 * creates. One BuildContext travels through the whole recursion with the current path and the
 * first error, and that error stops the steps and children still to come. TryBuild then either
 * frames the finished tree or destroys the partial one; Build and RegisterTemplate rest on it.
 */
#include "game/ui/build/ui_node.h"

#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/build/ui_frames.h"

namespace korvane::ui {

namespace detail {

engine::GameObject* FindByPath(engine::GameObject& root, std::string_view path)
{
    // "." lets a controller bind a component of its own object, as the gauge and slider widgets
    // do.
    if (path.empty() || path == ".")
        return &root;
    engine::Transform* found = root.GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

engine::GameObject* FindTemplate(std::string_view address)
{
    engine::AssetStore& store = engine::AssetStore::Main();
    // The registration check comes first, so an unknown address gives null here and the binding
    // reports it as missing.
    return store.IsTemplateRegistered(address) ? store.LoadTemplate(address) : nullptr;
}

} // namespace detail

std::string MissingReference(std::string_view templateName, std::string_view path, std::string_view type)
{
    return "template \"" + std::string(templateName) + "\": \"" + std::string(path) + "\" is missing (" +
        std::string(type) + ")";
}

std::string WrongReference(std::string_view templateName, std::string_view path, std::string_view type)
{
    // For a "btnOk" that exists without the wanted component: `template "popup_quit": "btnOk" has
    // no UiButton`.
    return "template \"" + std::string(templateName) + "\": \"" + std::string(path) + "\" has no " + std::string(type);
}

void BuildContext::Fail(EResult result, std::string error)
{
    // Failed() tests whether the error text is empty, so the text passed in must not be empty or
    // the failure would go unnoticed.
    if (Failed())
        return;
    m_result = result;
    m_error = std::move(error);
}

void BuildContext::FailNeeds(std::string_view what, std::string_view type)
{
    // Padding on a node "list" with nothing to pad reads `template "shop": "list" has no
    // LayoutGroup to pad`.
    Fail(EResult::FAILURE,
         "template \"" + m_templateName + "\": \"" + CurrentPath() + "\" has no " + std::string(type) + " to " +
             std::string(what));
}

std::string BuildContext::CurrentPath() const
{
    std::string path;
    // Index 0 is the root's own name and is skipped, because bindings look up paths from the root:
    // {"popup", "btnOk", "txtOk"} gives "btnOk/txtOk".
    for (std::size_t i = 1; i < m_path.size(); ++i) {
        if (!path.empty())
            path += '/';
        path += m_path[i];
    }
    return path;
}

namespace {

engine::RectTransform* RectOf(engine::GameObject& object) { return engine::RectTransform::Of(&object); }

} // namespace

Node& Node::Do(Step step)
{
    // Steps run in the order they were chained, so of two calls that set the same property the
    // later one wins.
    m_steps.push_back(std::move(step));
    return *this;
}

Node& Node::After(Step step)
{
    m_after.push_back(std::move(step));
    return *this;
}

Node& Node::Anchor(engine::Vector2 anchor)
{
    return Do([anchor](BuildContext&, engine::GameObject& object) {
        engine::RectTransform* rect = RectOf(object);
        rect->SetAnchors(anchor, anchor);
        // Anchor also resets the position, so a Position call has to follow it in the chain;
        // placed before, its value is lost.
        rect->SetAnchoredPosition({0.0f, 0.0f});
    });
}

Node& Node::Anchors(engine::Vector2 anchorMin, engine::Vector2 anchorMax)
{
    return Do([anchorMin, anchorMax](BuildContext&, engine::GameObject& object) {
        RectOf(object)->SetAnchors(anchorMin, anchorMax);
    });
}

Node& Node::Stretch(engine::RectOffset insets)
{
    return Do([insets](BuildContext&, engine::GameObject& object) {
        engine::RectTransform* rect = RectOf(object);
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        const auto left = static_cast<float>(insets.left);
        const auto right = static_cast<float>(insets.right);
        const auto top = static_cast<float>(insets.top);
        const auto bottom = static_cast<float>(insets.bottom);
        // With both anchors stretched, the size delta is the difference from the parent's size.
        // Insets of left 10, right 30, top 20, bottom 40 give (-40, -60), and the position below
        // becomes (-10, 10), which shifts the centre towards the smaller insets.
        rect->SetSizeDelta({-(left + right), -(top + bottom)});
        // Without insets the position is left alone, so one set earlier in the chain survives a
        // plain Stretch().
        if (insets != engine::RectOffset{})
            rect->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    });
}

Node& Node::Pivot(engine::Vector2 pivot)
{
    return Do([pivot](BuildContext&, engine::GameObject& object) { RectOf(object)->SetPivot(pivot); });
}

Node& Node::Size(engine::Vector2 size)
{
    return Do([size](BuildContext&, engine::GameObject& object) { RectOf(object)->SetSizeDelta(size); });
}

Node& Node::Position(engine::Vector2 anchoredPosition)
{
    return Do([anchoredPosition](BuildContext&, engine::GameObject& object) {
        RectOf(object)->SetAnchoredPosition(anchoredPosition);
    });
}

Node& Node::Padding(engine::RectOffset padding)
{
    return Do([padding](BuildContext& context, engine::GameObject& object) {
        // The component is looked up when this step runs, so a layout group has to be added
        // earlier in the chain.
        if (auto* group = object.GetComponent<engine::LayoutGroup>())
            group->SetPadding(padding);
        else if (auto* list = object.GetComponent<engine::ListView>())
            list->SetPadding(padding);
        else
            context.FailNeeds("pad", "LayoutGroup");
    });
}

Node& Node::Spacing(float spacing)
{
    return Do([spacing](BuildContext& context, engine::GameObject& object) {
        if (auto* group = object.GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
            group->SetSpacing(spacing);
        else if (auto* grid = object.GetComponent<engine::GridLayoutGroup>())
            grid->SetSpacing({spacing, spacing});
        else if (auto* list = object.GetComponent<engine::ListView>())
            list->SetSpacing(spacing);
        else
            context.FailNeeds("space", "LayoutGroup");
    });
}

Node& Node::ChildAlignment(engine::EChildAlignment alignment)
{
    // Configure keeps the description as a view until the build, so it must outlive the node;
    // string literals do.
    return Configure<engine::LayoutGroup>(
        [alignment](engine::LayoutGroup& group) { group.SetChildAlignment(alignment); }, "align children");
}

Node& Node::ExpandChildren(bool width, bool height)
{
    return Configure<engine::HorizontalOrVerticalLayoutGroup>(
        [width, height](engine::HorizontalOrVerticalLayoutGroup& group) {
            group.SetChildForceExpandWidth(width);
            group.SetChildForceExpandHeight(height);
        },
        "expand children");
}

Node& Node::LayoutSize(float preferredWidth, float preferredHeight, float flexibleWidth, float flexibleHeight)
{
    return Do([=](BuildContext&, engine::GameObject& object) {
        auto* element = object.GetComponent<engine::LayoutElement>();
        // An element already on the node is reused, so a second call adds to the first.
        // LayoutSize(200, -1) followed by LayoutSize(-1, 50) ends with both preferred sizes set.
        // Zero counts as a value and is written.
        if (!element)
            element = object.AddComponent<engine::LayoutElement>();
        if (preferredWidth >= 0.0f)
            element->SetPreferredWidth(preferredWidth);
        if (preferredHeight >= 0.0f)
            element->SetPreferredHeight(preferredHeight);
        if (flexibleWidth >= 0.0f)
            element->SetFlexibleWidth(flexibleWidth);
        if (flexibleHeight >= 0.0f)
            element->SetFlexibleHeight(flexibleHeight);
    });
}

Node& Node::FitContent(bool horizontal, bool vertical)
{
    // Each call adds a fitter of its own, so ask for both axes in one call. An axis not asked for
    // keeps the fitter's default.
    return With<engine::ContentSizeFitter>([horizontal, vertical](engine::ContentSizeFitter& fitter) {
        if (horizontal)
            fitter.SetHorizontalFit(engine::EFitMode::PREFERRED_SIZE);
        if (vertical)
            fitter.SetVerticalFit(engine::EFitMode::PREFERRED_SIZE);
    });
}

Node& Node::Font(float size)
{
    return Configure<engine::Text>([size](engine::Text& text) { text.SetFontSize(size); }, "size its font");
}

Node& Node::Color(engine::Color color)
{
    // Works on whichever graphic the node carries, text and image alike; a node without one fails
    // the build.
    return Configure<engine::Graphic>([color](engine::Graphic& graphic) { graphic.SetColor(color); }, "colour");
}

Node& Node::Align(engine::ETextAnchor alignment)
{
    return Configure<engine::Text>([alignment](engine::Text& text) { text.SetAlignment(alignment); }, "align");
}

Node& Node::Raycast(bool target)
{
    return Configure<engine::Graphic>([target](engine::Graphic& graphic) { graphic.SetRaycastTarget(target); },
                                      "set its touch target");
}

Node& Node::Hidden()
{
    // Only a flag: BuildNode deactivates the object at its very end, after the late steps have run
    // on it.
    m_hidden = true;
    return *this;
}

Node& Node::Child(Node child)
{
    m_children.push_back(std::move(child));
    return *this;
}

Node& Node::Add(std::vector<Node> children)
{
    for (Node& child : children)
        m_children.push_back(std::move(child));
    return *this;
}

// Recursion finishes a child, its late steps included, before the parent's late steps start, so a
// parent's controller can bind to components that a child's controller step added. After a failure
// the object is still returned, half built, and TryBuild has to destroy the tree.
engine::GameObject* BuildNode(BuildContext& context, const Node& node, engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create(node.m_name, parent);
    // The result is dropped: the call is made for its effect on the object, ahead of the steps
    // that use the rectangle without a null check.
    engine::RectTransform::Of(object);
    // The path holds views of the node names, which stay valid because the nodes outlive the
    // build. The pop below also runs after a failure, so the path stays balanced.
    context.m_path.push_back(node.m_name);
    for (const Node::Step& step : node.m_steps)
        if (!context.Failed())
            step(context, *object);
    for (const Node& child : node.m_children)
        if (!context.Failed())
            BuildNode(context, child, object->GetTransform());
    for (const Node::Step& step : node.m_after)
        if (!context.Failed())
            step(context, *object);
    context.m_path.pop_back();
    // A hidden child is already inactive when its parent's late steps bind to it, so the lookup by
    // path has to find inactive objects too.
    if (node.m_hidden)
        object->SetActive(false);
    return object;
}

BuildResult TryBuild(const Node& node, engine::Transform* parent, std::string_view templateName)
{
    BuildContext context(templateName.empty() ? node.Name() : std::string(templateName));
    engine::GameObject* root = BuildNode(context, node, parent);
    if (!context.Failed()) {
        // Frames are given once, to the whole tree, since the choice for an image depends on its
        // parents and neighbours.
        ApplyFrames(*root);
        return BuildResult{root, EResult::SUCCESS, {}};
    }
    // Destroying the root takes the part built so far with it; the caller gets null and the error,
    // never a partial tree.
    engine::Object::Destroy(root);
    return BuildResult{nullptr, context.Result(), context.Error()};
}

engine::GameObject* Build(const Node& node, engine::Transform* parent, std::string_view templateName)
{
    BuildResult built = TryBuild(node, parent, templateName);
    if (!built.root)
        engine::Log::Error(built.error);
    return built.root;
}

void RegisterTemplate(engine::AssetStore& store, std::string address, std::function<Node()> make)
{
    // The address is copied into the builder because it is needed again at each build. make runs
    // when the builder is called, not at registration, and its temporary node lives until Build
    // returns, which keeps the path's name views valid.
    store.RegisterTemplate(address, [make = std::move(make), address]() { return Build(make(), nullptr, address); });
}

} // namespace korvane::ui
