/*
 * Gives property names process-wide integer ids and stores shader values in maps keyed by them.
 * Overloads that take a name go through Shader::PropertyToID, so even a lookup by name registers
 * it.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

struct PropertyRegistry {
    std::unordered_map<std::string, int> ids;
    // Indexed by id. Slot 0 is a placeholder, which makes the first registered name id 1.
    std::vector<std::string> names{""};
};

PropertyRegistry& Registry()
{
    static auto* registry = new PropertyRegistry();
    return *registry;
}

} // namespace

int Shader::PropertyToID(std::string_view name)
{
    PropertyRegistry& r = Registry();
    const auto found = r.ids.find(std::string(name));
    if (found != r.ids.end())
        return found->second;
    // The id is the index the name is about to take, so it must be read before the append. Names
    // are never removed, which keeps ids stable.
    const int id = static_cast<int>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id)
{
    const PropertyRegistry& r = Registry();
    return id > 0 && static_cast<std::size_t>(id) < r.names.size() ? r.names[static_cast<std::size_t>(id)]
                                                                   : std::string();
}

float ShaderValues::GetFloat(int id) const
{
    // Uses find rather than operator[], so reading a missing value does not add it and HasFloat
    // stays false.
    const auto found = m_floats.find(id);
    return found != m_floats.end() ? found->second : 0.0f;
}

Vector4 ShaderValues::GetVector(int id) const
{
    const auto found = m_vectors.find(id);
    return found != m_vectors.end() ? found->second : Vector4();
}

Color ShaderValues::GetColor(int id) const
{
    const auto found = m_colors.find(id);
    return found != m_colors.end() ? found->second : Color::Clear();
}

std::shared_ptr<const Texture> ShaderValues::GetTexture(int id) const
{
    const auto found = m_textures.find(id);
    return found != m_textures.end() ? found->second : nullptr;
}

void ShaderValues::ClearValues()
{
    m_floats.clear();
    m_vectors.clear();
    m_colors.clear();
    m_textures.clear();
}

Material::Material(std::string shaderName, std::string name) :
      m_shaderName(std::move(shaderName)),
      m_name(std::move(name))
{}

std::shared_ptr<Material> Material::Instantiate(const Material& source)
{
    // Copies the keywords too, while textures remain shared with the source. Instantiating an
    // instance appends the suffix again.
    auto copy = std::make_shared<Material>(source);
    copy->m_name = source.m_name + " (Instance)";
    return copy;
}

void Material::EnableKeyword(std::string_view keyword)
{
    // Keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword))
        m_keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword)
{
    std::erase_if(m_keywords, [keyword](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const
{
    return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

int Material::MainTexId()
{
    // Looked up once, then reused without a registry search.
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int Material::ColorId()
{
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

void MaterialPropertyBlock::Clear()
{
    // ClearValues covers only the inherited maps; the probe data must be cleared as well, or
    // IsEmpty would stay false.
    ClearValues();
    m_shCoefficients.clear();
    m_occlusion.clear();
}

} // namespace engine
