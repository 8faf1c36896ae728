#pragma once
// Live conditions: a condition made from a type and a target watches what its type is about and
// tells the target once when it is reached. A module makes the conditions of one vocabulary of
// types and keeps them until it is cleared.
//
// The target is told from inside the watch, which may be while the condition is being made (a
// condition that already holds); the module adds the condition to its list only afterwards, so a
// target that clears the module then clears nothing, and the later clear ends the condition.
// A target outlives its conditions or clears their module before it goes.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Mirel::Condition {

template <class TValue> class IRequireConditionTarget {
public:
    virtual ~IRequireConditionTarget() = default;
    // Told once, when the condition is reached.
    virtual void OnConditionReached() = 0;
    // The threshold.
    virtual TValue GetConditionValue() const = 0;
};

template <class TType> class RequireCondition {
public:
    virtual ~RequireCondition() = default;
    RequireCondition(const RequireCondition&) = delete;
    RequireCondition& operator=(const RequireCondition&) = delete;

    TType Type() const { return m_type; }
    bool IsComplete() const { return m_complete; }
    // Stops watching; clearing twice does no harm.
    virtual void Clear() = 0;

protected:
    explicit RequireCondition(TType type) : m_type(type) {}
    void MarkComplete() { m_complete = true; }

private:
    TType m_type;
    bool m_complete = false;
};

template <class TType, class TValue> class RequireConditionValued : public RequireCondition<TType> {
public:
    const TValue& Value() const { return m_value; }
    IRequireConditionTarget<TValue>* Target() const { return m_target; }

protected:
    RequireConditionValued(TType type, IRequireConditionTarget<TValue>& target) :
          RequireCondition<TType>(type),
          m_value(target.GetConditionValue()),
          m_target(&target)
    {}

private:
    TValue m_value;
    IRequireConditionTarget<TValue>* m_target;
};

template <class TType, class TValue> class RequireConditionModule {
public:
    virtual ~RequireConditionModule() { Clear(); }

    // Makes the condition of type for target and keeps it; none when the module knows no live
    // condition of that type.
    RequireCondition<TType>* CreateCondition(TType type, IRequireConditionTarget<TValue>& target)
    {
        std::unique_ptr<RequireCondition<TType>> made = CreateConditionInternal(type, target);
        if (!made)
            return nullptr;
        m_conditions.push_back(std::move(made));
        return m_conditions.back().get();
    }

    // Ends every kept condition and empties the list.
    void Clear()
    {
        auto held = std::move(m_conditions);
        m_conditions.clear();
        for (auto& condition : held)
            condition->Clear();
    }

    std::size_t Count() const { return m_conditions.size(); }

protected:
    RequireConditionModule() = default;
    virtual std::unique_ptr<RequireCondition<TType>>
    CreateConditionInternal(TType type, IRequireConditionTarget<TValue>& target) = 0;

private:
    std::vector<std::unique_ptr<RequireCondition<TType>>> m_conditions;
};

} // namespace Mirel::Condition
