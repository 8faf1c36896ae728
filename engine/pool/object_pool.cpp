/*
 * Logs refused releases and ends handles for the pool template, whose header needs no component or
 * game object includes.
 */
#include "engine/pool/object_pool.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine::detail {

void LogPoolDoubleRelease()
{
    Log::Error("[pool] an object that is already stored in the pool was released again; ignored");
}

void EndPooledHandles(Object* object)
{
    // Null arrives when EndUse's cast finds no Object.
    if (!object)
        return;
    Object::EndHandles(object);
    if (auto* component = dynamic_cast<Component*>(object))
        Object::EndHandles(component->GetGameObject());
}

} // namespace engine::detail
