#pragma once
// The declarative screen kit: a template is written as its tree of nodes, nested, each with its
// name, its rectangle (anchors, pivot, size) and the components it carries, and built in one go.
//
//   ui::Rect("toast_popup", {
//       ui::Text("txtInfo").Font(40.0f).Color(engine::Color::White()),
//       ui::Button("btnOk").Label("OK").Anchor({0.5f, 0.2f}).Size({300.0f, 120.0f}),
//   }).Controller<UiToastPopup>({{"txtInfo", &UiToastPopup::txtInfo}}).Hidden();
//
// A node's own components are added first, then its children are built, then the steps that need
// the children (labels, scroll parts, controllers binding their references by name). A binding
// that finds nothing at its path, or an object without the wanted type, fails the build: the
// partly built tree is destroyed and the error names the template, the path and the type.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/core/results/e_result.h"
#include "game/ui/build/ui_refs.h"
#include "game/ui/ui_button.h"

namespace engine {
class AssetStore;
} // namespace engine

namespace korvane::ui {

class BuildContext;
class Node;
// Builds one node and its subtree (the kit's own step; TryBuild and Build are the entry points).
engine::GameObject* BuildNode(BuildContext& context, const Node& node, engine::Transform* parent);

// What a build step sees: the template's name for errors and the first error met.
class BuildContext {
public:
    explicit BuildContext(std::string templateName) : m_templateName(std::move(templateName)) {}

    const std::string& TemplateName() const { return m_templateName; }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    EResult Result() const { return m_result; }
    // Keeps the first failure only: later ones usually follow from it.
    void Fail(EResult result, std::string error);
    // A step that needs a component the node being built does not carry.
    void FailNeeds(std::string_view what, std::string_view type);
    // The path of the node being built under the root ("" at the root itself).
    std::string CurrentPath() const;

private:
    friend engine::GameObject* BuildNode(BuildContext& context, const Node& node, engine::Transform* parent);

    std::string m_templateName;
    std::vector<std::string_view> m_path;
    std::string m_error;
    EResult m_result = EResult::SUCCESS;
};

class Node {
public:
    using Step = std::function<void(BuildContext&, engine::GameObject&)>;

    explicit Node(std::string name) : m_name(std::move(name)) {}
    Node(std::string name, std::vector<Node> children) : m_name(std::move(name)), m_children(std::move(children)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<Node>& Children() const { return m_children; }

    // --- the rectangle (parent-relative anchors 0..1, sizes in canvas units) ---
    // Anchored at one point of the parent, centred on it.
    Node& Anchor(engine::Vector2 anchor);
    Node& Anchors(engine::Vector2 anchorMin, engine::Vector2 anchorMax);
    // Stretched over the parent, with insets (left, right, top, bottom) from its edges.
    Node& Stretch(engine::RectOffset insets = {});
    Node& Pivot(engine::Vector2 pivot);
    Node& Size(engine::Vector2 size);
    Node& Position(engine::Vector2 anchoredPosition);

    // --- layout (the node's layout group or recycling list) ---
    Node& Padding(engine::RectOffset padding);
    Node& Spacing(float spacing);
    Node& ChildAlignment(engine::EChildAlignment alignment);
    // Whether the horizontal or vertical group stretches its children to fill it.
    Node& ExpandChildren(bool width, bool height);
    // The sizes a parent's layout group reads for this node (negative: not set).
    Node& LayoutSize(float preferredWidth, float preferredHeight, float flexibleWidth = -1.0f,
                     float flexibleHeight = -1.0f);
    // Sizes the node to its content along the axes asked for.
    Node& FitContent(bool horizontal, bool vertical);

    // --- text and graphics (the node's text or graphic) ---
    Node& Font(float size);
    Node& Color(engine::Color color);
    Node& Align(engine::ETextAnchor alignment);
    // Whether the node's graphic takes touches.
    Node& Raycast(bool target);

    // A button's label: a text child (named after the button, "btnOk" -> "txtOk", unless named)
    // spread over the button with its text centred, which the button shows.
    Node& Label(std::string text, std::string labelName = {});

    // Built inactive: popups wake on their first show.
    Node& Hidden();

    Node& Child(Node child);
    Node& Add(std::vector<Node> children);

    // Adds a component, configured before the children are built.
    template <class T> Node& With(std::function<void(T&)> configure = {})
    {
        return Do([configure](BuildContext&, engine::GameObject& object) {
            T* component = object.AddComponent<T>();
            if (configure)
                configure(*component);
        });
    }
    // Configures a component the node already carries (an earlier With or a widget's own).
    template <class T> Node& Configure(std::function<void(T&)> configure, std::string_view what = "configure")
    {
        return Do([configure, what](BuildContext& context, engine::GameObject& object) {
            if (T* component = object.GetComponent<T>())
                configure(*component);
            else
                context.FailNeeds(what, TypeName<T>());
        });
    }
    // Adds a controller once the subtree is built and binds its references under this node.
    template <class T> Node& Controller(References<T> references = {}, std::function<void(T&)> configure = {})
    {
        return After(
            [references = std::move(references), configure](BuildContext& context, engine::GameObject& object) {
                T* component = object.AddComponent<T>();
                BindInto(context, object, *component, references);
                if (configure && !context.Failed())
                    configure(*component);
            });
    }
    // Binds references into a component the node carries, once the subtree is built.
    template <class T> Node& BindRefs(References<T> references)
    {
        return After([references = std::move(references)](BuildContext& context, engine::GameObject& object) {
            if (T* component = object.GetComponent<T>())
                BindInto(context, object, *component, references);
            else
                context.FailNeeds("bind references", TypeName<T>());
        });
    }

    // Runs method of this node's T (a controller added before) at every click of the button at
    // path; the button is bound like a reference.
    template <class T> Node& OnClick(std::string path, void (T::*method)())
    {
        return After([path = std::move(path), method](BuildContext& context, engine::GameObject& object) {
            T* target = object.GetComponent<T>();
            if (!target)
                context.FailNeeds("take the clicks of \"" + path + "\"", TypeName<T>());
            UiButton* button = BindButton(context, object, path);
            if (!target || !button)
                return;
            button->onClick.Connect(engine::BindLive(target, [method](T& live, UiButton*) { (live.*method)(); }));
        });
    }

    // Raw steps: before the children are built, and after.
    Node& Do(Step step);
    Node& After(Step step);

    template <class T>
    static void BindInto(BuildContext& context, engine::GameObject& object, T& owner, const References<T>& references)
    {
        if (context.Failed())
            return;
        std::string error;
        const EResult result = Bind(object, owner, references, context.TemplateName(), error);
        if (!IsSuccess(result))
            context.Fail(result, std::move(error));
    }

private:
    friend engine::GameObject* BuildNode(BuildContext& context, const Node& node, engine::Transform* parent);

    // The button at path under object, or null with the context failed.
    static UiButton* BindButton(BuildContext& context, engine::GameObject& object, const std::string& path);

    std::string m_name;
    std::vector<Step> m_steps;
    std::vector<Step> m_after;
    std::vector<Node> m_children;
    bool m_hidden = false;
};

struct BuildResult {
    engine::GameObject* root = nullptr; // null when the build failed
    EResult result = EResult::SUCCESS;
    std::string error;
};

// Builds the tree under parent (the top of the active scene without one). templateName names the
// tree in errors (the root's name when empty).
BuildResult TryBuild(const Node& node, engine::Transform* parent = nullptr, std::string_view templateName = {});
// The same, logging the error and giving null when the build fails.
engine::GameObject* Build(const Node& node, engine::Transform* parent = nullptr, std::string_view templateName = {});
// The same, giving the root's component T (null when the build failed or the root lacks it).
template <class T = engine::GameObject>
T* BuildAs(const Node& node, engine::Transform* parent = nullptr, std::string_view templateName = {})
{
    engine::GameObject* root = Build(node, parent, templateName);
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return root;
    else
        return root ? root->GetComponent<T>() : nullptr;
}

// Registers a template whose builder builds the tree make gives; a failed build is logged with
// the address and gives the store nothing.
void RegisterTemplate(engine::AssetStore& store, std::string address, std::function<Node()> make);

} // namespace korvane::ui
