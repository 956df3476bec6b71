// The floor streamer of the run: the level's chunks (templates 40 units long along z)
// laid end to end under "MapParentObj" while the camera rig scrolls on. Three are built
// when a level starts; each further 40 units of the rig add one ahead and destroy the
// oldest, until the level's end chunk closes the row. The run controller drives it; the
// operations it calls stay overridable so that the run's order can be observed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "framework/SingletonMono.h"
#include "game/LevelData.h"

class MapLevelDataModule;

class MapCtrl : public SingletonMono<MapCtrl> {
public:
    static constexpr const char* kParentName = "MapParentObj";
    static constexpr float kParentZ = -4.0f;
    static constexpr int kStartChunks = 3;

    engine::Handle<engine::GameObject> mapObj;  // parent of every chunk, kept once made
    MapLevelDataModule* m_maplevelDataModule = nullptr;
    std::map<int, engine::Handle<engine::GameObject>> prefabDic;  // chunk id -> loaded template
    std::vector<engine::Handle<engine::GameObject>> prefabList;   // live chunks, oldest first
    int curPrefabListIndex = 0;                                   // next place in the shuffled list
    LevelData* curLevelData = nullptr;                            // the catalogue's level shown
    int remainMonsterCount = -1;                                  // read by nothing
    int m_count = 0;             // chunks placed since the last reset; the next goes to z = m_count * 40
    float role_lastPosZ = 0.0f;  // the rig's z at the last streaming step
    bool mapPrefabCreateComplete = false;  // the end chunk is placed

    // Builds the floor of the current level; the run controller calls it at the first
    // run start after start-up or after a return to the menu.
    virtual void Init();
    // Takes the current level from the catalogue and loads its chunk templates.
    void UpdateThemeLevelData();
    // Loads the templates of `curLevelData`'s chunks and its end chunk into prefabDic.
    void LoadLevelTemplates();
    // Shuffles the chunk list and places the first three chunks.
    void StartGame();
    // Places one chunk (an ordinary one, or the end chunk once the rule allows).
    void ShowMapPrefab();
    // The per-frame streaming step, third in the run controller's order.
    virtual void OnUpdate();
    // One streaming step: a chunk ahead, the oldest destroyed.
    void UpdateLevelPrefabId();
    // Empties the floor for a return to the menu.
    virtual void Reset();
    // On to the chapter's next level after the skill choice.
    void KindsReset();
    void AddCurLevelIndex();
    // The level being played is the chapter's last.
    [[nodiscard]] bool IsLastLevelNum() const;

    // "Prefabs/Map/Theme<theme>/Level<chunk>".
    [[nodiscard]] static std::string ChunkTemplatePath(int themeId, int chunkId);

private:
    void LoadChunkTemplate(int chunkId);
    void ClearChunks();
    [[nodiscard]] static engine::Transform* RigTransform();
};

ENGINE_COMPONENT(MapCtrl, engine::Behaviour);
