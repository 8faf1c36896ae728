// Messages by method name: a caller that knows an object only by what its data names (a timeline
// clip, a scene binding) asks every component of the object to run the method of that name. A
// component takes part by implementing IMessageReceiver and answering the names it has.
#pragma once

#include <any>
#include <string_view>

namespace engine {

class GameObject;

enum class ESendMessageOptions {
    REQUIRE_RECEIVER,      // a message no component takes is logged as an error
    DONT_REQUIRE_RECEIVER, // such a message is dropped without a word
};

class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // Runs the method named method with the argument (empty when none was sent) and answers true;
    // false when the component has no method of that name.
    virtual bool ReceiveMessage(std::string_view method, const std::any& argument) = 0;
};

// Hands the message to every component of object in component order (disabled behaviours
// included, as their methods do not depend on the frame); returns how many took it. Nothing is
// sent to a missing, destroyed or inactive object.
int SendMessage(GameObject* object, std::string_view method, const std::any& argument = {},
                ESendMessageOptions options = ESendMessageOptions::REQUIRE_RECEIVER);

} // namespace engine
