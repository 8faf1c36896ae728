#pragma once
// Enumeration classes: named values with an id, declared as static members of their own class
// (`static inline const LogType LogStage{0, "LogStage"};`). Each class keeps a registry of its
// values in declaration order, which GetAll reads.

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace korvane {

class EnumClass {
public:
    virtual ~EnumClass() = default;
    EnumClass(const EnumClass&) = delete;
    EnumClass& operator=(const EnumClass&) = delete;

    int Id() const { return id; }
    const std::string& Name() const { return name; }
    std::string ToString() const { return name; }

    // Same run-time class and same id.
    bool Equals(const EnumClass& other) const { return typeid(*this) == typeid(other) && id == other.id; }
    bool operator==(const EnumClass& other) const { return Equals(other); }
    // Orders by id.
    int CompareTo(const EnumClass& other) const { return id < other.id ? -1 : (id > other.id ? 1 : 0); }

    // The values declared on T, in declaration order.
    template <class T> static std::vector<const T*> GetAll() { return T::Registry(); }

protected:
    EnumClass(int id, std::string name) : id(id), name(std::move(name)) {}

private:
    int id;
    std::string name;
};

// Base of a concrete enumeration class T: registers each value of T as it is constructed.
template <class T> class EnumClassOf : public EnumClass {
public:
    static std::vector<const T*> Registry()
    {
        // Converted on reading: while a value is being constructed it is not yet a T.
        std::vector<const T*> all;
        all.reserve(Values().size());
        for (const EnumClassOf* value : Values())
            all.push_back(static_cast<const T*>(value));
        return all;
    }

protected:
    EnumClassOf(int id, std::string name) : EnumClass(id, std::move(name)) { Values().push_back(this); }

private:
    static std::vector<const EnumClassOf*>& Values()
    {
        static auto* values = new std::vector<const EnumClassOf*>();
        return *values;
    }
};

} // namespace korvane
