#include "engine/pool/object_pool.h"

#include "engine/log/log.h"

namespace engine::detail {

void LogPoolDoubleRelease()
{
    Log::Error("[pool] an object that is already stored in the pool was released again; ignored");
}

} // namespace engine::detail
