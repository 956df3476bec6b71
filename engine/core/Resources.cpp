/*
 * Turns resource paths into object templates, bytes, text and JSON. A template load looks in the
 * cache first; on a miss it parses the document, builds the tree below one hidden inactive holder
 * and caches the root. Asynchronous loads queue a shared state, and a system added to the engine
 * on first use fills it later through the same synchronous loaders. The cache stores handles, so a
 * prototype destroyed elsewhere reads as null and is rebuilt when next asked for. Cache and holder
 * are static and have no lock.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/DocumentBuilder.h"

namespace engine {

// Shared by the queue and all copies of the request, so dropping a request does not cancel its
// load. A failed load also ends with `done` true, but with a null prototype or empty bytes.
struct ResourceRequest::State {
    enum class Kind { Template, Bytes };
    Kind kind = Kind::Bytes;
    std::string path;
    bool done = false;
    Handle<GameObject> prototype;
    std::optional<std::vector<uint8_t>> bytes;
};

namespace {

// "UI/Main" becomes "UI/Main.json", while "UI/Main.json" stays as it is. The length test comes
// first because size() - 5 would wrap round on a shorter path.
std::string TemplateFile(std::string_view path) {
    std::string file(path);
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) file += ".json";
    return file;
}

struct TemplateCache {
    Handle<GameObject> holder;
    // Keyed by the path as the caller wrote it, so "A" and "A.json" are separate entries built
    // from the same file.
    std::unordered_map<std::string, Handle<GameObject>> prototypes;
    std::unordered_set<std::string> loading;  // guards against a template that contains itself
};

TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

// Prototypes hang below one inactive object kept across scene loads, so that nothing in
// them ever wakes and every clone starts from the authored state.
Transform* Holder() {
    TemplateCache& cache = Cache();
    if (GameObject* holder = cache.holder.Get()) return holder->GetTransform();
    // A world reset dropped every object: the cached prototypes went with it.
    cache.prototypes.clear();
    GameObject* holder = GameObject::Create("[templates]");
    // Switched off before any template is built below it; a tree built under an active holder
    // could wake.
    holder->SetActive(false);
    holder->MarkHidden();
    Object::DontDestroyOnLoad(holder);
    cache.holder = holder;
    return holder->GetTransform();
}

// Builds a template document under `parent`; returns the root or null, and the problems found.
GameObject* BuildTemplate(std::string_view path, Transform* parent, int& errors) {
    // Adds to `errors` without resetting it. A non-null root can come with errors: problems
    // counted by the builder do not discard the tree, so LoadTemplate still caches it while
    // CheckTemplate reports the count.
    const std::string file = TemplateFile(path);
    auto text = ContentPaths::ReadText(file);
    if (!text) {
        ++errors;
        Log::Error("Resources: no template at \"{}\"", path);
        return nullptr;
    }
    // The false argument turns parse exceptions off; bad text gives a discarded value, tested
    // next.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        ++errors;
        Log::Error("Resources: template \"{}\" is not a JSON object document", path);
        return nullptr;
    }
    TemplateCache& cache = Cache();
    const std::string key(path);
    // The insert fails when the same path is already being built further up the call stack, which
    // ends the recursion.
    if (!cache.loading.insert(key).second) {
        ++errors;
        Log::Error("Resources: template \"{}\" contains itself", path);
        return nullptr;
    }
    // Cleared however the build ends: a mark left behind would refuse the template as
    // "contains itself" for the rest of the session.
    struct LoadingMark {
        std::unordered_set<std::string>& loading;
        const std::string& key;
        // The mark exists only after a successful insert, so a refused inner build leaves the
        // outer build's entry alone. `key` is declared earlier and therefore outlives this
        // reference to it.
        ~LoadingMark() { loading.erase(key); }
    } mark{cache.loading, key};
    detail::DocumentBuilder builder(file, detail::DocumentBuilder::Kind::Template);
    GameObject* root = builder.Build(document, parent);
    builder.LoadFields();
    // Read after both Build and LoadFields so that the problems of both steps are counted.
    errors += builder.ErrorCount();
    // An unnamed root takes the last part of its path: "Prefabs/UI/MainView" gives "MainView".
    if (root != nullptr && !document.contains("name")) {
        const size_t slash = key.find_last_of('/');
        root->SetName(slash == std::string::npos ? key : key.substr(slash + 1));
    }
    return root;
}

class ResourceLoadSystem final : public EngineSystem {
public:
    [[nodiscard]] std::string_view Name() const override { return "Resources"; }
    void OnInput() override {
        // Requests made during this step finish at the next frame start.
        std::vector<std::shared_ptr<ResourceRequest::State>> due;
        // Taking the whole queue first means a request queued while these loads run goes into the
        // emptied m_pending and waits for the next call, and the loop's vector can't grow under
        // it.
        due.swap(m_pending);
        for (const auto& state : due) {
            if (state->kind == ResourceRequest::State::Kind::Template) {
                state->prototype = Resources::LoadTemplate(state->path);
            } else {
                state->bytes = Resources::LoadBytes(state->path);
            }
            // Set after the result is stored, so a request that reads as done has its final
            // answer.
            state->done = true;
        }
    }
    void Queue(std::shared_ptr<ResourceRequest::State> state) { m_pending.push_back(std::move(state)); }

private:
    std::vector<std::shared_ptr<ResourceRequest::State>> m_pending;
};

ResourceRequest QueueRequest(ResourceRequest::State::Kind kind, std::string_view path) {
    auto state = std::make_shared<ResourceRequest::State>();
    state->kind = kind;
    state->path = std::string(path);
    auto* system = Engine::Get().GetSystem<ResourceLoadSystem>();
    if (system == nullptr) {
        // The raw pointer is taken before `added` is moved into the engine; the system itself
        // stays at the same address.
        auto added = std::make_shared<ResourceLoadSystem>();
        system = added.get();
        Engine::Get().AddSystem(std::move(added), -1000);
    }
    system->Queue(state);
    return ResourceRequest(state);
}

}  // namespace

bool ResourceRequest::IsDone() const {
    return m_state != nullptr && m_state->done;
}

// Resolved through the handle on each call, so a finished request gives null again once its
// prototype is destroyed, for example by UnloadAll.
GameObject* ResourceRequest::GetTemplate() const {
    return m_state != nullptr ? m_state->prototype.Get() : nullptr;
}

const std::optional<std::vector<uint8_t>>& ResourceRequest::GetBytes() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::optional<std::vector<uint8_t>> kNone;
    return m_state != nullptr ? m_state->bytes : kNone;
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    // Called before the lookup because it empties the cache when the holder has died with the
    // world.
    Transform* holder = Holder();
    TemplateCache& cache = Cache();
    const std::string key(path);
    if (auto it = cache.prototypes.find(key); it != cache.prototypes.end()) {
        if (GameObject* prototype = it->second.Get()) return prototype;
        cache.prototypes.erase(it);
    }
    // Only paths that pass this test reach the cache, which is why the lookup can come before it.
    if (!ContentPaths::IsSafe(path)) {
        Log::Error(
            "Resources: refused path \"{}\": resource paths are relative to content/ and may not leave it",
            path);
        return nullptr;
    }
    int errors = 0;
    GameObject* root = BuildTemplate(path, holder, errors);
    if (root == nullptr) return nullptr;
    // Only successful builds are stored, so a failed path is read again, and its error logged
    // again, on the next call.
    cache.prototypes[key] = root;
    return root;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    return ContentPaths::ReadBytes(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return ContentPaths::ReadText(path);
}

// Tries the path as given and otherwise adds ".json". Unlike a template, the document may have any
// top-level value, such as the array of the scene build list.
std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    std::optional<std::string> text;
    if (ContentPaths::IsSafe(path) && ContentPaths::Resolve(path)) {
        text = ContentPaths::ReadText(path);
    } else {
        text = ContentPaths::ReadText(TemplateFile(path));
    }
    if (!text) return std::nullopt;
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Resources: \"{}\" is not valid JSON", path);
        return std::nullopt;
    }
    return document;
}

ResourceRequest Resources::LoadTemplateAsync(std::string_view path) {
    return QueueRequest(ResourceRequest::State::Kind::Template, path);
}

ResourceRequest Resources::LoadBytesAsync(std::string_view path) {
    return QueueRequest(ResourceRequest::State::Kind::Bytes, path);
}

bool Resources::Exists(std::string_view path) {
    return detail::ResourceExists(path);
}

void Resources::UnloadAll() {
    TemplateCache& cache = Cache();
    // Entries whose prototype is already gone pass null, which DestroyImmediate ignores. Pointers
    // that callers kept from LoadTemplate are dangling after this; the holder stays for later
    // loads.
    for (auto& [path, prototype] : cache.prototypes) Object::DestroyImmediate(prototype.Get());
    cache.prototypes.clear();
}

size_t Resources::CachedTemplateCount() {
    // Counts live handles, not map entries, since dead ones stay in the map until the next load
    // clears them.
    TemplateCache& cache = Cache();
    return static_cast<size_t>(std::count_if(cache.prototypes.begin(), cache.prototypes.end(),
                                             [](const auto& entry) { return entry.second.IsValid(); }));
}

// The root is destroyed even when errors were found, and it is not entered in the cache, so a
// later LoadTemplate builds its own.
int Resources::CheckTemplate(std::string_view path) {
    Transform* holder = Holder();
    int errors = 0;
    GameObject* root = BuildTemplate(path, holder, errors);
    if (root != nullptr) Object::DestroyImmediate(root);
    return errors;
}

}  // namespace engine
