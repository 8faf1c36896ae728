#pragma once
// UiText: the game's label, a rich-text label that can fit its rectangle to its text. With
// isPreferenceSize on, every Set (and every enabling) sizes the rectangle to the text's preferred
// size, no larger than maxPreferenceSize; that bound is raised to the rectangle's own size where
// that is larger, once, at start or at the first fit if that comes first (so the size the template
// gave counts, not a size a fit left). Texts never take clicks.

#include <sstream>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/text.h"

namespace korvane::Framework::Ui {

class UiText : public engine::Text {
public:
    bool isPreferenceSize = false;
    engine::Vector2 maxPreferenceSize{200.0f, 30.0f};

    void Set(std::string value);
    // The value's text form.
    template <class T> void Set(const T& value)
    {
        std::ostringstream text;
        text << value;
        Set(text.str());
    }
    void SetPreferenceSize();
    // The text as set (GetText), under the name the game's screens read it by.
    const std::string& Text() const { return GetText(); }

protected:
    void Start() override { SetStart(); }
    void OnEnable() override;
    virtual void SetStart();

private:
    void TakeBound();
    bool m_boundTaken = false;
};

} // namespace korvane::Framework::Ui

namespace korvane {
using Framework::Ui::UiText;
} // namespace korvane
