#pragma once
// A type kept in a settings asset by name. C++ has no run-time type lookup by name, so types are
// registered once under the names assets use (TypeRegistry::Register<T>("Name")).

#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace korvane {

class TypeRegistry {
public:
    template <class T> static void Register(const std::string& qualifiedName)
    {
        ByName()[qualifiedName] = std::type_index(typeid(T));
        ByType()[std::type_index(typeid(T))] = qualifiedName;
    }
    static std::optional<std::type_index> Resolve(const std::string& qualifiedName)
    {
        auto found = ByName().find(qualifiedName);
        if (found == ByName().end())
            return std::nullopt;
        return found->second;
    }
    // The registered name, or the empty text.
    static std::string NameOf(std::type_index type)
    {
        auto found = ByType().find(type);
        return found == ByType().end() ? std::string{} : found->second;
    }

private:
    static std::map<std::string, std::type_index>& ByName()
    {
        static auto* map = new std::map<std::string, std::type_index>();
        return *map;
    }
    static std::map<std::type_index, std::string>& ByType()
    {
        static auto* map = new std::map<std::type_index, std::string>();
        return *map;
    }
};

template <class T> class InspectableType {
public:
    InspectableType() = default;
    explicit InspectableType(std::optional<std::type_index> type) : storedType(type) {}

    std::optional<std::type_index> Type() const { return storedType; }
    operator std::optional<std::type_index>() const { return storedType; } // NOLINT: convertible by design

    // The registered name of the type, or the empty text when there is none.
    std::string ToString() const { return storedType ? TypeRegistry::NameOf(*storedType) : std::string{}; }

    void OnBeforeSerialize() { qualifiedName = storedType ? TypeRegistry::NameOf(*storedType) : std::string{}; }
    // An empty name or "null" gives no type, as does a name that resolves to nothing.
    void OnAfterDeserialize()
    {
        if (qualifiedName.empty() || qualifiedName == "null")
            storedType.reset();
        else
            storedType = TypeRegistry::Resolve(qualifiedName);
    }

    std::optional<std::type_index> storedType;
    std::string qualifiedName;
};

} // namespace korvane
