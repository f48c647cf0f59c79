#pragma once

namespace gm {

// Achievements and leaderboards.
class GameCenter {
public:
    static void Init();
    static void OnAddStars(int count);
};

} // namespace gm
