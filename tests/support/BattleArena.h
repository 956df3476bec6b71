// The battle as the game plays it, built on the engine's public API only: four static
// walls around a 30 x 50 floor, monsters walking to the centre through character
// controllers, and bullets (sphere triggers on their own layer, blind to each other) fired
// from the centre, fired again after 1.5 seconds or when they hit a monster. A monster dies
// on its third hit and walks in again from a random point of the floor. Every draw comes
// from one seeded generator, so a run is the same on every build and machine.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace testsupport {

// One trigger callback: the receiving and the other object's arena index (monsters first,
// then bullets, then walls), the physics step it came in and the hook.
struct ArenaCallback {
    enum class Hook : std::uint8_t { Enter, Stay, Exit };
    int step = 0;
    Hook hook = Hook::Enter;
    int receiver = -1;
    int other = -1;
    bool operator==(const ArenaCallback&) const = default;
};

class BattleArena {
public:
    static constexpr int kBulletLayer = 8;
    static constexpr int kMonsterLayer = 9;

    // Resets the engine and builds the arena; the engine is reset again on destruction.
    BattleArena(int monsters, int bullets, std::uint32_t seed = 7);
    ~BattleArena();
    BattleArena(const BattleArena&) = delete;
    BattleArena& operator=(const BattleArena&) = delete;

    // One frame of exactly one fixed step of 1/60 s.
    void Step();

    // Every trigger callback from now on is appended to journal (nullptr stops it).
    void RecordInto(std::vector<ArenaCallback>* journal) { m_journal = journal; }

    [[nodiscard]] long long GetHits() const { return m_hits; }
    [[nodiscard]] long long GetKills() const { return m_kills; }
    [[nodiscard]] int GetStepCount() const { return m_steps; }

private:
    class Actor;
    class Monster;
    class Bullet;

    void AddWall(float x, float z, float halfX, float halfZ);
    float Draw(float low, float high);

    std::uint32_t m_random;
    std::vector<ArenaCallback>* m_journal = nullptr;
    int m_nextIndex = 0;
    int m_steps = 0;
    long long m_hits = 0;
    long long m_kills = 0;
};

}  // namespace testsupport
