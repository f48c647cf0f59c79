#include "platform/later.h"

#include "engine/scene/node.h"

#include <vector>

namespace gm::platform {
namespace {

// Holds the answers until the frame after they were given.
class AnswerQueue : public Component {
public:
    void Add(Action<> answer) { _waiting.push_back(std::move(answer)); }

private:
    void OnFrame() override {
        // Answers may ask for more; those wait for the next frame.
        std::vector<Action<>> due = std::exchange(_waiting, {});
        for (Action<>& answer : due)
            if (answer)
                answer();
    }

    std::vector<Action<>> _waiting;
};

Ref<AnswerQueue> g_queue;

AnswerQueue& Queue() {
    if (!g_queue) {
        Node& node = Node::Create("_platform");
        node.MakePersistent();
        g_queue = node.Add<AnswerQueue>();
    }
    return *g_queue;
}

} // namespace

void Later(Action<> answer) {
    Queue().Add(std::move(answer));
}

} // namespace gm::platform
