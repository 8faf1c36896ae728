#pragma once
// Template references bound by name: a controller lists the children it needs as
// {"path/to/child", &Controller::field} pairs, the field's type says what the child must carry
// (a GameObject, or one of its components), and binding reports the first one missing or of the
// wrong type with its path and the type it wants.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/util/e_result.h"

namespace korvane::ui {

// The unqualified name of T as the compiler spells it ("UiText", "RectTransform").
template <class T> constexpr std::string_view TypeName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    const std::size_t start = name.find("T = ") + 4;
    const std::size_t end = name.find_first_of(";]", start);
    name = name.substr(start, end - start);
    const std::size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

namespace detail {

template <class Field> struct RefTarget;
template <class T> struct RefTarget<engine::Ref<T>> {
    using type = T;
};
template <class T> struct RefTarget<T*> {
    using type = T;
};

// The object at path under root ("" or "." is root itself), inactive ones included.
engine::GameObject* FindByPath(engine::GameObject& root, std::string_view path);

} // namespace detail

// One named reference of an owner (a component or a plain struct of fields).
template <class Owner> class Reference {
public:
    template <class Field>
    Reference(std::string path, Field Owner::*field) :
          m_path(std::move(path)),
          m_typeName(TypeName<typename detail::RefTarget<Field>::type>())
    {
        using Target = typename detail::RefTarget<Field>::type;
        m_assign = [field](engine::GameObject& found, Owner& owner) {
            if constexpr (std::is_same_v<Target, engine::GameObject>) {
                owner.*field = &found;
                return true;
            } else {
                Target* component = found.GetComponent<Target>();
                if (!component)
                    return false;
                owner.*field = component;
                return true;
            }
        };
    }

    const std::string& Path() const { return m_path; }
    std::string_view TypeNameOf() const { return m_typeName; }
    // Fills the owner's field from the object found; false when it lacks the type.
    bool Assign(engine::GameObject& found, Owner& owner) const { return m_assign(found, owner); }

private:
    std::string m_path;
    std::string_view m_typeName;
    std::function<bool(engine::GameObject&, Owner&)> m_assign;
};

template <class Owner> using References = std::vector<Reference<Owner>>;

// The error of a failed binding: `template "popup_quit": "btnOk/txtOk" is missing (UiText)`.
std::string MissingReference(std::string_view templateName, std::string_view path, std::string_view type);
std::string WrongReference(std::string_view templateName, std::string_view path, std::string_view type);

// Binds every reference of owner under root; on the first failure, error names the template,
// the path and the type, and the result is FAIL_NOT_EXIST (missing) or FAILURE (wrong type).
template <class Owner>
EResult Bind(engine::GameObject& root, Owner& owner, const References<Owner>& references, std::string_view templateName,
             std::string& error)
{
    for (const Reference<Owner>& reference : references) {
        engine::GameObject* found = detail::FindByPath(root, reference.Path());
        if (!found) {
            error = MissingReference(templateName, reference.Path(), reference.TypeNameOf());
            return EResult::FAIL_NOT_EXIST;
        }
        if (!reference.Assign(*found, owner)) {
            error = WrongReference(templateName, reference.Path(), reference.TypeNameOf());
            return EResult::FAILURE;
        }
    }
    return EResult::SUCCESS;
}

} // namespace korvane::ui
