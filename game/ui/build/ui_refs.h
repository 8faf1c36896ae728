#pragma once
// Template references bound by name: a controller lists the children it needs as
// {"path/to/child", &Controller::field} pairs (and the cell templates of its lists by address),
// the field's type says what the child must carry (a GameObject, or one of its components), and
// binding reports the first one missing or of the wrong type with its path and the type it wants.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/results/e_result.h"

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
// The stored template of a registered address of the main asset store, or null.
engine::GameObject* FindTemplate(std::string_view address);

} // namespace detail

// One named reference of an owner (a component or a plain struct of fields): a child at a path,
// or, made by CellTemplate, the component of a stored template (a list's cell).
template <class Owner> class Reference {
public:
    template <class Field>
    Reference(std::string path, Field Owner::*field) :
          m_path(std::move(path)),
          m_typeName(TypeName<typename detail::RefTarget<Field>::type>())
    {
        m_resolve = [field](engine::GameObject& root, const std::string& path, Owner& owner) {
            engine::GameObject* found = detail::FindByPath(root, path);
            return found ? Assign(*found, owner, field) : EResult::FAIL_NOT_EXIST;
        };
    }

    template <class Field> static Reference CellTemplate(std::string address, Field Owner::*field)
    {
        Reference reference(std::move(address), field);
        reference.m_resolve = [field](engine::GameObject&, const std::string& address, Owner& owner) {
            engine::GameObject* found = detail::FindTemplate(address);
            return found ? Assign(*found, owner, field) : EResult::FAIL_NOT_EXIST;
        };
        return reference;
    }

    // The child's path, or the cell template's address.
    const std::string& Path() const { return m_path; }
    std::string_view TypeNameOf() const { return m_typeName; }
    // Fills the owner's field: FAIL_NOT_EXIST when nothing is there, FAILURE when it lacks the type.
    EResult Resolve(engine::GameObject& root, Owner& owner) const { return m_resolve(root, m_path, owner); }

private:
    template <class Field> static EResult Assign(engine::GameObject& found, Owner& owner, Field Owner::*field)
    {
        using Target = typename detail::RefTarget<Field>::type;
        if constexpr (std::is_same_v<Target, engine::GameObject>) {
            owner.*field = &found;
        } else {
            Target* component = found.GetComponent<Target>();
            if (!component)
                return EResult::FAILURE;
            owner.*field = component;
        }
        return EResult::SUCCESS;
    }

    std::string m_path;
    std::string_view m_typeName;
    std::function<EResult(engine::GameObject&, const std::string&, Owner&)> m_resolve;
};

template <class Owner> using References = std::vector<Reference<Owner>>;

// A controller's reference to the cell template a recycling list copies its cells from: the
// stored template at a ".prefab" address, which must carry the field's type.
template <class Owner, class Field> Reference<Owner> CellTemplate(std::string address, Field Owner::*field)
{
    return Reference<Owner>::CellTemplate(std::move(address), field);
}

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
        const EResult result = reference.Resolve(root, owner);
        if (result == EResult::FAIL_NOT_EXIST)
            error = MissingReference(templateName, reference.Path(), reference.TypeNameOf());
        else if (!IsSuccess(result))
            error = WrongReference(templateName, reference.Path(), reference.TypeNameOf());
        if (!IsSuccess(result))
            return result;
    }
    return EResult::SUCCESS;
}

} // namespace korvane::ui
