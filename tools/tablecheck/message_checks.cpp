// The result and error names the game shows as localised texts: each needs a Localize row, or
// the player reads "[-NAME-]".
#include <string>

#include "engine/codec/enum_names.h"
#include "game/online/e_error_code.h"
#include "game/online/platform/e_auth_result.h"
#include "tools/tablecheck/checker.h"

namespace korvane::tablecheck {

void CheckMessageKeys(Checker& c)
{
    for (const engine::EnumEntry& entry : EngineEnumInfo(EAuthResult{}).Entries())
        if (!c.Data().Has("Localize", entry.name))
            c.ReportKey("Localize", entry.name, "Key", "no row for the sign-in result the entry screen shows");
    for (const std::string& name : ErrorCodeNames())
        if (!c.Data().Has("Localize", name))
            c.ReportKey("Localize", name, "Key", "no row for the error code the error popup shows");
}

} // namespace korvane::tablecheck
