// Materials and per-renderer property blocks as named shader parameters. A property name maps to
// a process-wide id (Shader::PropertyToID); values are floats, vectors, colours and textures.
// Headless these are data that tests and a presenter read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace engine {

class Shader {
public:
    // The same id for the same name for the whole run; ids count from 1.
    static int PropertyToID(std::string_view name);
    // "" for an unknown id.
    static std::string PropertyName(int id);
};

// The values of named parameters; shared by Material and MaterialPropertyBlock.
class ShaderValues {
public:
    void SetFloat(int id, float value) { m_floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetVector(int id, Vector4 value) { m_vectors[id] = value; }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    void SetColor(int id, Color value) { m_colors[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetTexture(int id, std::shared_ptr<const Texture> value) { m_textures[id] = std::move(value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value)
    {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }

    // A missing parameter reads 0, the zero vector, clear black or null.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    std::shared_ptr<const Texture> GetTexture(int id) const;
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const
    {
        return GetTexture(Shader::PropertyToID(name));
    }

    bool HasFloat(int id) const { return m_floats.count(id) != 0; }
    bool HasVector(int id) const { return m_vectors.count(id) != 0; }
    bool HasColor(int id) const { return m_colors.count(id) != 0; }
    bool HasTexture(int id) const { return m_textures.count(id) != 0; }
    bool HasProperty(int id) const { return HasFloat(id) || HasVector(id) || HasColor(id) || HasTexture(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

protected:
    void ClearValues();
    bool ValuesEmpty() const { return m_floats.empty() && m_vectors.empty() && m_colors.empty() && m_textures.empty(); }

private:
    std::map<int, float> m_floats;
    std::map<int, Vector4> m_vectors;
    std::map<int, Color> m_colors;
    std::map<int, std::shared_ptr<const Texture>> m_textures;
};

class Material final : public ShaderValues {
public:
    explicit Material(std::string shaderName = "Sprites/Default", std::string name = "");
    // A copy with the same shader and values; named "<name> (Instance)" like a renderer's instance.
    static std::shared_ptr<Material> Instantiate(const Material& source);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ShaderName() const { return m_shaderName; }

    // "_MainTex" and "_Color".
    std::shared_ptr<const Texture> MainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) { SetTexture(MainTexId(), std::move(texture)); }
    Color GetMainColor() const { return HasColor(ColorId()) ? GetColor(ColorId()) : Color::White(); }
    void SetMainColor(Color color) { SetColor(ColorId(), color); }

    // Shader keywords.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    static int MainTexId();
    static int ColorId();

private:
    std::string m_shaderName;
    std::string m_name;
    std::vector<std::string> m_keywords;
};

// Per-renderer overrides of the material's values, so that the shared material stays untouched.
// Also carries the probe data copied into it (see probes.h).
class MaterialPropertyBlock final : public ShaderValues {
public:
    void Clear();
    bool IsEmpty() const { return ValuesEmpty() && m_shCoefficients.empty() && m_occlusion.empty(); }

    // Light-probe coefficients (27 floats per probe) and occlusion values copied from probes.
    void CopySHCoefficientArraysFrom(const std::vector<std::vector<float>>& coefficients)
    {
        m_shCoefficients = coefficients;
    }
    void CopyProbeOcclusionArrayFrom(const std::vector<Vector4>& occlusion) { m_occlusion = occlusion; }
    const std::vector<std::vector<float>>& SHCoefficients() const { return m_shCoefficients; }
    const std::vector<Vector4>& ProbeOcclusion() const { return m_occlusion; }

private:
    std::vector<std::vector<float>> m_shCoefficients;
    std::vector<Vector4> m_occlusion;
};

} // namespace engine
