// ListCellView: the base of the views a recycling list view shows, one per visible data index.
// Views with the same cell identifier are interchangeable: a view scrolled out of sight is hidden
// and kept, and the next request for a view of that identifier gets it back instead of a new copy.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {

class ListView;
class RectTransform;

class ListCellView : public Behaviour {
public:
    // Views are reused only for requests with the same identifier ("" is an identifier too).
    const std::string& CellIdentifier() const { return m_cellIdentifier; }
    void SetCellIdentifier(std::string identifier) { m_cellIdentifier = std::move(identifier); }

    // The data index shown, -1 while recycled.
    int DataIndex() const { return m_dataIndex; }
    // The list's cell index for the data index (equal to it: the list does not loop).
    int CellIndex() const { return m_cellIndex; }
    // Whether the list counts the view as one of its visible views (a temporary view is not).
    bool IsActiveCell() const { return m_activeCell; }

    // Redraws the view from what it holds; the owning screen calls it (the list does not).
    virtual void RefreshCellView() {}

    RectTransform* GetRectTransform() const;

private:
    friend class ListView;

    std::string m_cellIdentifier;
    int m_dataIndex = -1;
    int m_cellIndex = -1;
    bool m_activeCell = false;
};

} // namespace engine
