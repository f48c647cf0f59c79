/*
 * Gives each object a slot in a shared table and the slot's current generation. Ending the object
 * raises that generation, so copies of its Lifeline read as dead without touching its memory, and
 * the slot can serve a new object.
 */
#include "engine/core/ref.h"

#include "engine/core/global.h"

#include <string>
#include <string_view>

namespace gm {
namespace {

// A default Lifeline has slot 0 and generation 1; against this 0 it reads as dead even before the
// first Object exists.
constexpr uint32_t kNoObjects[] = {0};

struct Slots {
    std::vector<uint32_t> Generations{0};
    std::vector<uint32_t> Free;
};

// Never destructed: objects with static storage may outlive any other.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

int NextInstanceId() {
    static Global<int> last{0};
    return ++*last;
}

} // namespace

constinit const uint32_t* Lifeline::s_generations = kNoObjects;

Object::Object() : _instanceId(NextInstanceId()) {
    Slots& slots = TheSlots();
    // The first object gets slot 1, generation 1. Once it is gone the generation is 2, and the
    // next object takes slot 1 with 2.
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(1);
        // push_back may have moved the array that Lifelines read.
        Lifeline::s_generations = slots.Generations.data();
    }
    _lifeline._slot = slots.Free.back();
    _lifeline._generation = slots.Generations[_lifeline._slot];
    slots.Free.pop_back();
}

Object::~Object() {
    CutLifeline();
}

void Object::CutLifeline() {
    // The destructor calls this again after an early cut; without the test the slot would be freed
    // twice and shared by two objects.
    if (IsDestroyed())
        return;
    ++TheSlots().Generations[_lifeline._slot];
    TheSlots().Free.push_back(_lifeline._slot);
}

void ThrowNullReference(const char* accessor) {
    // The accessor's signature ends in "[T = gm::Name]".
    std::string_view type = accessor;
    type.remove_prefix(type.rfind('=') + 2);
    type.remove_suffix(1);
    throw NullReference("null reference: the " + std::string(type) + " was never set, or has been destroyed");
}

} // namespace gm
