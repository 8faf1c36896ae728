// Asset addresses: texts such as "DataAsset/network_setting.asset" or "Atlas/ui.spriteatlas[guest]"
// (an atlas with the name of one of its sprites in square brackets). The empty text and "none" in
// any letter case mean "no asset". An address is a relative path under the content folder; one
// that would leave it ("..", an absolute path, a drive or a backslash, or a symbolic link that
// leads out of the folder) resolves to nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AssetAddress {
    std::string path;      // the stored file's address, e.g. "Atlas/ui.spriteatlas"
    std::string subObject; // the name in square brackets, empty when there is none

    bool HasSubObject() const { return !subObject.empty(); }
    std::string Text() const { return subObject.empty() ? path : path + "[" + subObject + "]"; }

    // True for the empty text and for "none" in any letter case.
    static bool IsNoAsset(std::string_view address);

    // Splits "path[sub]"; nothing for a no-asset text, an unbalanced or empty bracket, or a path
    // that is not a plain relative path (see IsSafeRelativePath).
    static std::optional<AssetAddress> Parse(std::string_view address);

    // True when `path` is relative, has no ".." segment, no backslash, no drive colon and no NUL.
    static bool IsSafeRelativePath(std::string_view path);

    // The file for `path` under `root`, or nothing when the path is not safe or its real path (with
    // every symbolic link followed) lies outside the real path of `root`.
    static std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view path);
};

} // namespace engine
