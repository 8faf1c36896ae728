/*
 * Holds the timing shared by all tweens, the interpolation of plain values and the storage of
 * records. Advance uses up the delay, starts the tween, adds to its elapsed time and calls the
 * virtual Render, which asks the loop helpers where in the current loop that time falls.
 * Completion is only reported through the return value; Advance neither sets the completed flag
 * nor runs onComplete.
 */
#include <cmath>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/routine/frame_pool.h"
#include "engine/tween/tween_internal.h"

namespace engine::tween_detail {

namespace {

BlockPool& Records()
{
    static BlockPool pool(BlockPool::EChunks::SLABS);
    return pool;
}

// The loop that q (elapsed time in loop lengths, q >= 0) falls in; a whole q ends loop q - 1.
int LoopOf(double q, int loops)
{
    if (loops == 1 || !(q > 0.0))
        return 0;
    // Capped below the int limit of about 2.147e9, because converting a larger double to int is
    // undefined.
    const double capped = q < 2.0e9 ? q : 2.0e9;
    int index = static_cast<int>(capped);
    // A q of 2.5 stays in loop 2, but exactly 2.0 goes back to loop 1, so that loop's end value
    // gets shown.
    if (static_cast<double>(index) == capped)
        --index;
    if (loops >= 0 && index > loops - 1)
        index = loops - 1;
    return index;
}

} // namespace

int TweenBase::LoopIndex(double at) const
{
    const double d = Duration();
    return d > 0.0 ? LoopOf(at / d, loops) : 0;
}

double TweenBase::LoopPosition(double at) const
{
    const double d = Duration();
    if (d <= 0.0)
        return 0.0;
    return LoopTimeExact(at) * d;
}

float TweenBase::LoopTime(double at) const
{
    // A tween without length counts as being at its end, which also avoids dividing by zero.
    if (Duration() <= 0.0)
        return 1.0f;
    return static_cast<float>(LoopTimeExact(at));
}

double TweenBase::LoopTimeExact(double at) const
{
    const double q = at / Duration();
    const int index = LoopOf(q, loops);
    double t = q - index;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    // In a yoyo with 2 s loops, 2.5 s gives q = 1.25, loop 1 and t = 0.25, reversed to 0.75.
    if (loopType == ELoopType::YOYO && (index % 2) == 1)
        t = 1.0 - t;
    return t;
}

bool TweenBase::Advance(double delta)
{
    if (!(delta > 0.0))
        delta = 0.0;
    if (!delayDone) {
        delayElapsed += delta;
        if (delayElapsed < delay)
            return false;
        // Time beyond the delay is carried over: with a delay of 0.5, 0.4 waited and a step of
        // 0.3, the tween moves by 0.2 at once.
        delta = delayElapsed - delay;
        delayElapsed = delay;
        delayDone = true;
    }
    if (!started) {
        started = true;
        Startup();
    }
    const double full = FullDuration();
    elapsed += delta;
    const bool done = elapsed >= full;
    // Clamping makes the last render land exactly on the end; endless tweens have infinite length
    // and never get here.
    if (done)
        elapsed = full;
    Render(elapsed, true);
    return done;
}

namespace {

float Interp(float a, float b, float t) { return a + (b - a) * t; }
double Interp(double a, double b, float t) { return a + (b - a) * static_cast<double>(t); }
std::int64_t Interp(std::int64_t a, std::int64_t b, float t)
{
    // The ends are returned directly because a double cannot hold every integer above 2^53.
    if (t == 0.0f)
        return a;
    if (t == 1.0f)
        return b;
    const double v = std::nearbyint(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t);
    constexpr double kMax = 9.2233720368547748e18; // just below 2^63
    // Overshooting eases can leave the 64-bit range, where the cast would be undefined, so the
    // result saturates.
    if (v >= kMax)
        return std::numeric_limits<std::int64_t>::max();
    if (v <= -kMax)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}
Vector2 Interp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Interp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Vector4 Interp(Vector4 a, Vector4 b, float t) { return Vector4::LerpUnclamped(a, b, t); }
Color Interp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
Quaternion Interp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

float Snap(float v) { return std::nearbyint(v); }
double Snap(double v) { return std::nearbyint(v); }
std::int64_t Snap(std::int64_t v) { return v; }
Vector2 Snap(Vector2 v) { return {Snap(v.x), Snap(v.y)}; }
Vector3 Snap(Vector3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }
Vector4 Snap(Vector4 v) { return {Snap(v.x), Snap(v.y), Snap(v.z), Snap(v.w)}; }
// Colours and rotations pass through unchanged, as whole-number components would ruin them.
Color Snap(Color v) { return v; }
Quaternion Snap(Quaternion v) { return v; }

} // namespace

template <typename T> void ValueTween<T>::Render(double at, bool)
{
    // Needs m_start from Startup; eased may lie outside 0..1, which the unclamped interpolation
    // carries past the end values.
    const float eased = Ease::Evaluate(ease, LoopTime(at));
    T value = Interp(m_start, m_end, eased);
    if (snapping)
        value = Snap(value);
    m_setter(value);
}

// Render is defined in this source file, so each value type used elsewhere needs an instantiation
// here to link.
template class ValueTween<float>;
template class ValueTween<double>;
template class ValueTween<std::int64_t>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Vector4>;
template class ValueTween<Color>;
template class ValueTween<Quaternion>;

void* TweenBase::operator new(std::size_t size) { return Records().Allocate(size); }

// The virtual destructor makes size that of the actual derived record, matching what was
// allocated.
void TweenBase::operator delete(void* block, std::size_t size) noexcept { Records().Release(block, size); }

std::size_t TweenBase::LiveRecords() { return Records().LiveBlocks(); }

} // namespace engine::tween_detail
