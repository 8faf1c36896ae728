// InputPlayer: plays the scheduled inputs of a run through the input driver, as a finger and the
// back key would, so that the event system's hit test and drag threshold, the drag detectors, the
// pointer selection and the scroll views that share a touch all see them as real touches (in the
// window and headless alike). A gesture is laid out in frames when it starts:
//
//   press  down and up in one frame;
//   hold   down, up after the given seconds (at least one frame) without moving;
//   swipe  down, then kSwipeSeconds of even moves to the offset, up in the frame of the last move
//          (a flick: the release comes with the last movement);
//   drag   down on FROM, still for kDragHoldSeconds (longer than the pointer selection's pick-up
//          delay when it is longer), even moves to TO of at most kDragStepPixels a frame over at
//          least kDragMoveSeconds, one still frame, up. A deliberate drag: slower than the drag
//          detectors' speed threshold, so that what the selection holds is carried (the scene's
//          detector, once it drags, hands the movement to the scroll views); a flick is a swipe.
//
// Names are looked up when the gesture starts (the centre of the active object of that name or
// hierarchy path); a name not on screen is reported and the gesture dropped. One pointer: a pointer
// input due while a gesture is under way starts in the frame after it ends. Keys go at their time.
//
//     InputPlayer player(options.inputs, runner.FrameDelta(), say);
//     each frame: player.BeforeFrame(now); runner.Step(1);
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/korvane/options.h"
#include "engine/input/input_driver.h"
#include "engine/math/vector.h"

namespace korvane::app {

class InputPlayer {
public:
    static constexpr double kDragHoldSeconds = 0.3;
    static constexpr double kDragMoveSeconds = 0.5;
    static constexpr float kDragStepPixels = 10.0f;
    static constexpr double kSwipeSeconds = 0.1;

    using Say = std::function<void(const std::string&)>;

    // inputs by time.
    InputPlayer(std::vector<ScheduledInput> inputs, double frameDelta, Say say);

    // Queues the input of the frame about to run, which starts at game time now: the inputs due
    // by then start (keys at once, a gesture when the pointer is free) and the running gesture's
    // events of this frame go to the input driver.
    void BeforeFrame(double now);
    // Starts input in the coming frame, before the scheduled ones due then.
    void Push(ScheduledInput input);
    // A gesture holds the pointer (other pointer input waits meanwhile).
    bool PointerBusy() const { return m_step < m_steps.size(); }
    // Every scheduled input has been played.
    bool Done() const { return m_next >= m_inputs.size() && m_waiting.empty() && !PointerBusy(); }
    // The start of the frame whose input was the last (-1 before that).
    double DoneAt() const { return m_doneAt; }

    // The game time by which the inputs are played: each gesture's length, and the waits of the
    // ones that are due while another runs, counted in; -1 without inputs. A drag between named
    // objects is counted at its shortest (their places are known only once it starts).
    static double EndOf(const std::vector<ScheduledInput>& inputs, double frameDelta);
    // How many frames after its first the gesture's last event comes (0 for a press); a drag's
    // from its points, at its shortest for a name.
    static int LastFrameOf(const ScheduledInput& input, double frameDelta);
    // The input as its option reads, without the time ("drag slot_0_0:slot_1_2").
    static std::string Describe(const ScheduledInput& input);

private:
    struct Step {
        int frame = 0; // frames after the gesture's first
        engine::EPointerSampleKind kind = engine::EPointerSampleKind::MOVE;
        engine::Vector2 point;
    };

    void Start(const ScheduledInput& input);
    void PlaySteps();
    static int DragHoldFrames(double frameDelta);
    static int DragMoveFrames(engine::Vector2 from, engine::Vector2 to, double frameDelta);
    static int LastFrame(const ScheduledInput& input, double frameDelta, int dragMoveFrames);

    std::vector<ScheduledInput> m_inputs;
    double m_frameDelta;
    Say m_say;
    std::size_t m_next = 0;
    std::deque<ScheduledInput> m_waiting; // due pointer inputs, in order
    std::vector<Step> m_steps;            // the running gesture
    std::size_t m_step = 0;
    int m_frame = 0; // of the running gesture
    double m_doneAt = -1.0;
};

} // namespace korvane::app
