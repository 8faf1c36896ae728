/*
 * Checks address texts and turns them into file paths, first on the characters alone and then on
 * the file system. Parse splits a text into path and bracketed name and passes the path through
 * IsSafeRelativePath. ResolveUnder repeats that check, since it can be called with a path that
 * never went through Parse, and then tests containment twice. The functions share no state, and
 * the two that return an optional give no reason for a refusal.
 */
#include "engine/assets/asset_address.h"

#include <cctype>
#include <system_error>

namespace engine {

namespace {

// Purely lexical, so both paths must already be normalised. From "/c" the path "/c/a/b" gives
// "a/b" and passes, "/d" gives "../d" and fails, and the folder itself gives "." and passes. An
// empty result means there is no relative form, as between an absolute and a relative path.
bool LiesUnder(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const std::filesystem::path rel = path.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

} // namespace

bool AssetAddress::IsNoAsset(std::string_view address)
{
    if (address.empty())
        return true;
    constexpr std::string_view none = "none";
    if (address.size() != none.size())
        return false;
    for (std::size_t i = 0; i < none.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(address[i])) != none[i])
            return false;
    }
    return true;
}

bool AssetAddress::IsSafeRelativePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '~')
        return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b/c" passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<AssetAddress> AssetAddress::Parse(std::string_view address)
{
    if (IsNoAsset(address))
        return std::nullopt;
    AssetAddress parsed;
    const std::size_t open = address.find('[');
    if (open == std::string_view::npos) {
        if (address.find(']') != std::string_view::npos)
            return std::nullopt;
        parsed.path = std::string(address);
    } else {
        // The first ']' must also be the last character, which refuses "a[b]c" and "a[b]]". For
        // "a[b]" open is 1 and the size 4, so the name is the 4 - 1 - 2 = 1 character at index 2.
        const bool closedAtEnd = address.back() == ']' && address.find(']') == address.size() - 1;
        if (!closedAtEnd || address.find('[', open + 1) != std::string_view::npos)
            return std::nullopt;
        parsed.path = std::string(address.substr(0, open));
        parsed.subObject = std::string(address.substr(open + 1, address.size() - open - 2));
        if (parsed.subObject.empty())
            return std::nullopt;
    }
    if (!IsSafeRelativePath(parsed.path))
        return std::nullopt;
    return parsed;
}

std::optional<std::filesystem::path> AssetAddress::ResolveUnder(const std::filesystem::path& root,
                                                                std::string_view path)
{
    if (!IsSafeRelativePath(path))
        return std::nullopt;
    std::filesystem::path resolved = (root / std::filesystem::path(path)).lexically_normal();
    // Belt and braces: the normalised result must still lie under the normalised root.
    if (!LiesUnder(resolved, root.lexically_normal()))
        return std::nullopt;
    // A symbolic link inside the folder may lead out of it: the real paths must agree too. The
    // root itself may be a link (a content folder placed elsewhere); what counts is where it leads.
    std::error_code ec;
    const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec)
        return std::nullopt;
    // weakly_canonical accepts a tail that does not exist, so a missing file still resolves;
    // callers have to test for the file themselves.
    const std::filesystem::path realFile = std::filesystem::weakly_canonical(resolved, ec);
    if (ec || !LiesUnder(realFile, realRoot))
        return std::nullopt;
    return resolved;
}

} // namespace engine
