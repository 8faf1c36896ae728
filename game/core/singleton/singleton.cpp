#include "game/core/singleton/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace korvane::detail {

std::string SingletonTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop namespaces and template arguments' qualifications: "korvane::GameEventHandler" -> "GameEventHandler".
    const std::size_t angle = name.find('<');
    const std::size_t scope = name.rfind("::", angle);
    if (scope != std::string::npos)
        name.erase(0, scope + 2);
    return name;
}

} // namespace korvane::detail
