// Building, streaming and emptying the floor.
#include "game/MapCtrl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/DataManager.h"
#include "game/GameCtrl.h"
#include "game/MapLevelDataModule.h"
#include "game/MapManager.h"

using namespace engine;

namespace {

constexpr const char* kHiddenParticles[] = {"Particle (1)", "Particle (2)"};

}  // namespace

std::string MapCtrl::ChunkTemplatePath(int themeId, int chunkId) {
    return "Prefabs/Map/Theme" + std::to_string(themeId) + "/" + "Level" + std::to_string(chunkId);
}

// Looked up afresh on each call, so a changed main camera is followed. Null when there is no main
// camera or it has no parent.
Transform* MapCtrl::RigTransform() {
    const Camera* main = Camera::Main();
    if (main == nullptr) return nullptr;
    return main->GetTransform()->GetParent();
}

void MapCtrl::Init() {
    if (const Transform* rig = RigTransform()) {
        role_lastPosZ = rig->GetPosition().z;
    } else {
        Log::Warning("MapCtrl.Init: no camera rig (the main camera's parent); streaming counts from 0");
        role_lastPosZ = 0.0f;
    }
    // The parent is reused from level to level; only the chunks under it are replaced.
    if (!mapObj) mapObj = GameObject::Create(kParentName);
    mapObj->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, kParentZ));
    m_maplevelDataModule = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    // Must come before StartGame, which places chunks from the templates loaded here. If no level
    // is found, curLevelData is null and StartGame places nothing.
    UpdateThemeLevelData();
    StartGame();
}

void MapCtrl::UpdateThemeLevelData() {
    curLevelData = m_maplevelDataModule != nullptr
                       ? m_maplevelDataModule->getLevelDataByThemeAndLevelId(MapLevelDataModule::curLevelId)
                       : nullptr;
    if (curLevelData == nullptr) {
        Log::Error("MapCtrl: no level {} in chapter {} of theme {}; the floor stays empty",
                   static_cast<int>(MapLevelDataModule::curLevelId), static_cast<int>(GameCtrl::curBoosId),
                   GameCtrl::CurrentTheme());
        return;
    }
    LoadLevelTemplates();
}

void MapCtrl::LoadLevelTemplates() {
    if (curLevelData == nullptr) return;
    for (const int id : curLevelData->_levelPrefabIdList) {
        Log::Info("======prefabid======{}", id);
        LoadChunkTemplate(id);
    }
    LoadChunkTemplate(curLevelData->_endPrefabId);
}

void MapCtrl::LoadChunkTemplate(int chunkId) {
    const std::string path = ChunkTemplatePath(GameCtrl::CurrentTheme(), chunkId);
    GameObject* prototype = Resources::LoadTemplate(path);
    if (prototype == nullptr) {
        Log::Error("MapCtrl: level {} names the chunk {}, but there is no template {}",
                   curLevelData != nullptr ? curLevelData->_levelId : 0, chunkId, path);
        // prefabDic is not emptied between levels, so a template stored earlier under this id
        // would otherwise be placed in place of the one that failed to load.
        prefabDic.erase(chunkId);
        return;
    }
    prefabDic[chunkId] = prototype;
}

void MapCtrl::StartGame() {
    if (curLevelData == nullptr) return;
    // Shuffles the catalogue's own list, not a copy, so the new order stays with the level.
    curLevelData->PrefabListRandom();
    curPrefabListIndex = 0;
    // On an emptied floor prefabList holds 0, 1 and 2 chunks at these calls, so the end chunk
    // cannot be among them.
    for (int i = 0; i < kStartChunks; ++i) ShowMapPrefab();
}

void MapCtrl::ShowMapPrefab() {
    if (curLevelData == nullptr || !mapObj) return;
    const std::vector<int>& list = curLevelData->_levelPrefabIdList;
    // A used-up list is reshuffled and started again: with four ids, index 4 gives 5 > 4. An empty
    // list also passes here and is caught below.
    if (curPrefabListIndex + 1 > static_cast<int>(list.size())) {
        curLevelData->PrefabListRandom();
        curPrefabListIndex = 0;
    }
    int chunkId = 0;
    // The end chunk needs both few enough enemies left and a full row of three live chunks. Until
    // then ordinary chunks keep coming, however often the list repeats.
    const bool endAllowed =
        MapManager::Instance()->GetTotalEnemyNum() <= MapLevelDataModule::RemainMonsterCount &&
        static_cast<int>(prefabList.size()) >= kStartChunks;
    if (!endAllowed) {
        if (list.empty()) {
            Log::Error("MapCtrl: level {} names no ordinary chunk; nothing is placed",
                       curLevelData->_levelId);
            return;
        }
        chunkId = list[static_cast<size_t>(curPrefabListIndex)];
    } else {
        chunkId = curLevelData->_endPrefabId;
        mapPrefabCreateComplete = true;
    }
    Log::Info("{}====Instantiate====prefabid==={}", prefabList.size(), chunkId);

    const auto found = prefabDic.find(chunkId);
    if (found == prefabDic.end() || !found->second) {
        Log::Error("MapCtrl: level {} has no template for the chunk {}; nothing is placed",
                   curLevelData->_levelId, chunkId);
        // Steps past the id so that the next call tries another one. m_count stays, so the skipped
        // chunk leaves no gap in the floor.
        ++curPrefabListIndex;
        return;
    }
    GameObject* chunk = Object::Instantiate(found->second.Get());
    // Only direct children are searched and the first match is switched off; a chunk without such
    // a child is left as it is.
    for (const char* name : kHiddenParticles) {
        Transform* child = nullptr;
        for (int i = 0; i < chunk->GetTransform()->GetChildCount(); ++i) {
            Transform* candidate = chunk->GetTransform()->GetChild(i);
            if (candidate->GetGameObject()->GetName() == name) {
                child = candidate;
                break;
            }
        }
        if (child != nullptr) child->GetGameObject()->SetActive(false);
    }
    prefabList.emplace_back(chunk);
    chunk->GetTransform()->SetParent(mapObj->GetTransform(), false);
    // Placed by m_count, not by the number of live chunks, which stops growing once old ones are
    // destroyed. The fourth chunk goes to local z 3 * 40 = 120, which is world z 116 under the
    // parent at -4.
    chunk->GetTransform()->SetLocalPosition(
        Vector3(0.0f, 0.0f, static_cast<float>(m_count * MapLevelDataModule::MapPrefabHeight)));
    chunk->SetActive(true);
    ++m_count;
    ++curPrefabListIndex;
}

void MapCtrl::OnUpdate() {
    if (mapPrefabCreateComplete) return;
    const Transform* rig = RigTransform();
    if (rig == nullptr) return;
    const auto height = static_cast<float>(MapLevelDataModule::MapPrefabHeight);
    // At most one step a frame. Adding the height instead of storing the rig's z keeps the excess:
    // a jump from 0 to 100 steps now and again next frame, then waits for 120.
    if (std::fabs(rig->GetLocalPosition().z - role_lastPosZ) >= height) {
        role_lastPosZ += height;
        UpdateLevelPrefabId();
    }
}

void MapCtrl::UpdateLevelPrefabId() {
    // Placing comes before removing because the end chunk needs three live chunks; with the oldest
    // gone first, the count would be two and the end chunk would not be allowed.
    ShowMapPrefab();
    if (!prefabList.empty()) {
        if (GameObject* oldest = prefabList.front().Get()) Object::Destroy(oldest);
        prefabList.erase(prefabList.begin());
    }
    Log::Info("========UpdateLevelPrefabId============{}", prefabList.size());
}

// Keeps the parent and the loaded templates. Resetting m_count makes the next floor start at local
// z 0 again; the list index is reset by StartGame.
void MapCtrl::ClearChunks() {
    m_count = 0;
    MapLevelDataModule::curLevelSuccess = false;
    remainMonsterCount = 0;
    for (const Handle<GameObject>& chunk : prefabList) {
        if (GameObject* object = chunk.Get()) Object::Destroy(object);
    }
    prefabList.clear();
    mapPrefabCreateComplete = false;
}

// Builds nothing: the floor stays empty until Init runs again, which then reads level 1.
void MapCtrl::Reset() {
    MapLevelDataModule::curLevelId = 1;
    ClearChunks();
}

// The order matters: the level moves on before Init reads it, and the old chunks go before Init
// places new ones, which would otherwise continue behind them and count towards the end chunk's
// three.
void MapCtrl::KindsReset() {
    AddCurLevelIndex();
    MapLevelDataModule::UpdateToNextLevel();
    ClearChunks();
    Init();
}

// This counter is separate from curLevelId; IsLastLevelNum compares it with the chapter's level
// count.
void MapCtrl::AddCurLevelIndex() {
    MapManager::Instance()->MapId += 1;
}

bool MapCtrl::IsLastLevelNum() const {
    // The member is set only by Init, so before that the module is fetched here. Without a module
    // the answer is false.
    const auto* module = m_maplevelDataModule != nullptr
                             ? m_maplevelDataModule
                             : DataManager::Instance().GetDataModule<MapLevelDataModule>();
    return module != nullptr && MapManager::Instance()->MapId >= module->GetMaxLevelNum();
}
