#pragma once
// IViewScrollSelection: the root of a pager's page. The pager shows a page's content while it
// moves to or past the page and hides every page but the current one once a move ends.

namespace korvane {

class IViewScrollSelection {
public:
    virtual ~IViewScrollSelection() = default;
    virtual void ActiveFromScroll(bool active) = 0;
};

} // namespace korvane
