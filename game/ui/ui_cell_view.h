#pragma once
// Cells of long lists and the small helpers screens share:
//   UiCellView / UiCellViewData  a list cell and its record; writing a record's CurIndex keeps the
//                   previous one in LastIndex, and TweenMove slides the cell from the old row to the
//                   new one (0.35 s; vertical lists only); a temporary cell goes back to the list
//                   view when its move ends;
//   ListScrollerHelper  the reordering pass after a list was sorted: every record whose row is
//                   visible now, or was visible before (then on a temporary cell), moves;
//   RedDotBehaviour  the notification badge: it asks its IRedDotDelegator at once and then every
//                   invokeDelay seconds of game time while enabled; a dot believed shown asks only
//                   whether it was dealt with, and is hidden at the poll after that;
//   UiActivator     shows or hides one object.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/ui/list_view/list_cell_view.h"
#include "game/core/interfaces/i_red_dot_delegator.h"

namespace engine {
class GameObject;
class ListView;
class RectTransform;
} // namespace engine

namespace korvane {

class UiCellView;

class UiCellViewData {
public:
    explicit UiCellViewData(int index) : m_curIndex(index), m_lastIndex(index) {}
    virtual ~UiCellViewData() = default;

    engine::Ref<UiCellView> Cell;
    engine::Vector2 LastAnchoredPos;

    int CurIndex() const { return m_curIndex; }
    void SetCurIndex(int index)
    {
        m_lastIndex = m_curIndex;
        m_curIndex = index;
    }
    int LastIndex() const { return m_lastIndex; }

private:
    int m_curIndex;
    int m_lastIndex;
};

class UiCellView : public engine::ListCellView {
public:
    static constexpr float kMoveSeconds = 0.35f;

    engine::RectTransform* GetRectTransform() const;
    float Width() const;
    float Height() const;

    void TweenMove(engine::ListView* scroller, const UiCellViewData& data);
    void OnTweenMoveComplete();

    virtual void OnAwakeInit() = 0;
    virtual void Dispose() = 0;

protected:
    void Awake() override { OnAwakeInit(); }
    void OnDestroy() override { Dispose(); }

private:
    mutable engine::Ref<engine::RectTransform> m_rect;
    engine::Ref<engine::ListView> m_scroller;
};

class ListScrollerHelper : public engine::Behaviour {
public:
    void TweenReplace(std::span<UiCellViewData* const> data);
    template <class Records> void TweenReplace(const Records& records)
    {
        std::vector<UiCellViewData*> list;
        for (const auto& record : records)
            list.push_back(&*record);
        TweenReplace(std::span<UiCellViewData* const>(list));
    }
    engine::ListView* Scroller() const { return m_scroller.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ListView> m_scroller;
    engine::Connection m_visibility;
};

class RedDotBehaviour : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goRedDot;
    float invokeDelay = 0.05f;

    // Ignored for nullptr: binds the badge, shows it and shows the dot when a badge is due.
    void Initialize(IRedDotDelegator* delegator);
    IRedDotDelegator* Delegator() const;
    void SetDelegator(IRedDotDelegator* delegator);
    void InvokeUpdate();
    bool IsActive() const { return m_isActive; }

protected:
    void OnEnable() override;

private:
    // A delegator that is an engine object is held by handle, so a destroyed one reads as none.
    IRedDotDelegator* m_delegator = nullptr;
    engine::Ref<IRedDotDelegator> m_delegatorObject;
    bool m_delegatorIsObject = false;
    bool m_isActive = false;
};

class UiActivator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> activeGo;
    void RefreshUi(bool active);

protected:
    void Awake() override { RefreshUi(false); }
};

} // namespace korvane
