#include "engine/present/presenter.h"

namespace engine {

// After the UI's own rectangle refresh (order -100) in the present step.
PresenterAttachment::PresenterAttachment(IPresenter& presenter) :
      m_system(EFramePhase::PRESENT, 0, "Presenter", [&presenter] { presenter.Present(); })
{}

} // namespace engine
