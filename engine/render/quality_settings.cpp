/*
 * Keeps the level-of-detail bias in one process-wide variable, so a change reaches every later
 * reader until Reset.
 */
#include "engine/render/quality_settings.h"

namespace engine {
namespace {

constexpr float kDefaultLodBias = 1.0f;
float g_lodBias = kDefaultLodBias;

} // namespace

float QualitySettings::LodBias() { return g_lodBias; }
void QualitySettings::SetLodBias(float bias) { g_lodBias = bias < 0.01f ? 0.01f : bias; }
void QualitySettings::Reset() { g_lodBias = kDefaultLodBias; }

} // namespace engine
