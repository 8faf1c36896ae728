// A minimal callback list for the stat model's change notices.
//
// STAND-IN for engine::Signal (engine/reactive), which is not in main yet; it follows the same rules
// (call order = connection order, disconnecting during an emit is safe, a handler connected during an
// emit is first called at the next emit) so the switch is a type change.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace korvane {

template <typename... Args>
class StatSignal {
 public:
  using Handler = std::function<void(Args...)>;
  using ConnectionId = uint64_t;

  ConnectionId Connect(Handler handler) {
    const ConnectionId id = ++m_lastId;
    m_slots.push_back(Slot{id, std::move(handler), true});
    return id;
  }

  void Disconnect(ConnectionId id) {
    for (Slot& slot : m_slots) {
      if (slot.id == id) slot.alive = false;
    }
    if (m_emitDepth == 0) Compact();
  }

  void DisconnectAll() {
    for (Slot& slot : m_slots) slot.alive = false;
    if (m_emitDepth == 0) Compact();
  }

  void Emit(Args... args) {
    const size_t count = m_slots.size();  // handlers connected during this emit wait for the next
    ++m_emitDepth;
    for (size_t i = 0; i < count; ++i) {
      if (m_slots[i].alive) {
        Handler handler = m_slots[i].handler;  // a copy: the handler may disconnect itself
        handler(args...);
      }
    }
    --m_emitDepth;
    if (m_emitDepth == 0) Compact();
  }

  size_t Count() const {
    size_t n = 0;
    for (const Slot& slot : m_slots) n += slot.alive ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    ConnectionId id;
    Handler handler;
    bool alive;
  };

  void Compact() {
    std::erase_if(m_slots, [](const Slot& slot) { return !slot.alive; });
  }

  std::vector<Slot> m_slots;
  ConnectionId m_lastId = 0;
  int m_emitDepth = 0;
};

}  // namespace korvane
