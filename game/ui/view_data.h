#pragma once
// ViewData: the data object a view is shown with, shared with whoever made it and typed by the
// class the caller named. A view of another data class reads it as none; two handles are the
// same data when they hold the same object.
//
//     ui->ShowPopup<UiNoticePopup, NoticeInfo>(address, EPopupViewType::OVERLAY, info, true);

#include <memory>
#include <typeinfo>

namespace korvane {

class ViewData {
public:
    ViewData() = default;
    template <class T>
    ViewData(std::shared_ptr<T> object) :
          // NOLINT: made from the caller's data at the show
          m_object(std::move(object)),
          m_type(m_object ? &typeid(T) : nullptr)
    {}

    bool HasValue() const { return m_object != nullptr; }
    // The object as T, or none for an empty handle or data of another class.
    template <class T> std::shared_ptr<T> As() const
    {
        if (!m_object || *m_type != typeid(T))
            return nullptr;
        return std::static_pointer_cast<T>(m_object);
    }
    const void* Identity() const { return m_object.get(); }

private:
    std::shared_ptr<void> m_object;
    const std::type_info* m_type = nullptr;
};

} // namespace korvane
