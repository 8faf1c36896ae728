// GraphicRaycaster: finds the graphics of its canvas under a screen point. It covers the graphics
// of its canvas and of nested canvases that have no raycaster of their own. Results come topmost
// first: higher sorting order first, then later draw order (later in a depth-first walk of the
// hierarchy, children after their parent, later siblings after earlier ones).
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/event_data.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public Behaviour {
public:
    // Every live GraphicRaycaster of the scene, as FindObjectsOfType<GraphicRaycaster>(includeInactive) gives them.
    static std::vector<GraphicRaycaster*> FindAll(bool includeInactive = false);
    static void FindAllInto(std::vector<GraphicRaycaster*>& out, bool includeInactive = false);
    GraphicRaycaster();
    ~GraphicRaycaster() override;

    // Appends the hits under eventData.position to results (topmost first).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // nullptr for an overlay canvas.
    const Camera* EventCamera() const;
    Canvas* GetCanvas() const;

protected:
    void Awake() override;

private:
    void Collect(Transform* node, int& drawOrder);

    struct Candidate {
        Graphic* graphic;
        int depth;
    };
    struct Hit {
        Graphic* graphic;
        int depth;
        int sortingOrder;
    };
    // Kept between raycasts, which only collect (no callback runs during one).
    std::vector<Candidate> m_candidates;
    std::vector<Hit> m_hits;
};

} // namespace engine
