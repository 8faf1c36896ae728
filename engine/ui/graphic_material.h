// GraphicMaterial: the material a UI graphic draws with — a shader name and named float, colour
// and texture (asset address) parameters. Graphics share a material until one makes its own copy.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/color.h"

namespace engine {

class GraphicMaterial {
public:
    explicit GraphicMaterial(std::string name = "Default UI Material", std::string shader = "UI/Default")
        : m_name(std::move(name)), m_shader(std::move(shader))
    {
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Shader() const { return m_shader; }

    bool HasProperty(const std::string& name) const
    {
        return m_floats.contains(name) || m_colors.contains(name) || m_textures.contains(name);
    }
    // Missing parameters read as 0, clear and "".
    float GetFloat(const std::string& name) const { return Find(m_floats, name).value_or(0.0f); }
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    Color GetColor(const std::string& name) const { return Find(m_colors, name).value_or(Color::Clear()); }
    void SetColor(const std::string& name, Color value) { m_colors[name] = value; }
    std::string GetTexture(const std::string& name) const { return Find(m_textures, name).value_or(std::string()); }
    void SetTexture(const std::string& name, std::string address) { m_textures[name] = std::move(address); }

private:
    template <class M>
    static std::optional<typename M::mapped_type> Find(const M& map, const std::string& name)
    {
        const auto it = map.find(name);
        if (it == map.end()) return std::nullopt;
        return it->second;
    }

    std::string m_name;
    std::string m_shader;
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
    std::map<std::string, std::string> m_textures;
};

} // namespace engine
