// The data source a recycling list view asks for its content.
#pragma once

namespace engine {

class ListView;
class ListCellView;

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    // Size along the list's direction (height of a vertical list's row), in the list's units.
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // The view to show for dataIndex, normally from list.GetCellView(template), filled for the index.
    virtual ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

} // namespace engine
