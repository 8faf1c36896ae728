/*
 * Offers a named message to an active object's components in turn, stopping once the object is
 * destroyed, and counts those that took it.
 */
#include "engine/core/send_message.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

int SendMessage(GameObject* object, std::string_view method, const std::any& argument, ESendMessageOptions options)
{
    int taken = 0;
    if (object && !object->IsDestroyed() && object->ActiveInHierarchy()) {
        // Index loop: a receiver may add components to the object.
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* receiver = dynamic_cast<IMessageReceiver*>(object->ComponentAt(i));
            if (receiver && receiver->ReceiveMessage(method, argument))
                ++taken;
            if (object->IsDestroyed())
                break;
        }
    }
    // A null or inactive object takes nothing, so it is reported here too; a null one is logged
    // under an empty name.
    if (taken == 0 && options == ESendMessageOptions::REQUIRE_RECEIVER)
        Log::Error("SendMessage " + std::string(method) + " has no receiver on '" + (object ? object->Name() : "") +
                   "'");
    return taken;
}

} // namespace engine
