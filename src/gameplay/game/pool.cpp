/*
 * Hands out objects from named lists and makes more when a list has none free. The static getters
 * turn a kind into a list name and go through Take to the scene's pool, where GetObject picks the
 * first object that is switched off and otherwise calls Add. Being switched off is the sole mark
 * of a free object, so nothing is reserved between taking one and activating it. At its start the
 * pool switches everything off, waits two frames, and for a played level drops the lists it cannot
 * use before filling the empty ones.
 */
#include "gameplay/game/pool.h"

#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "gameplay/game/game.h"

namespace gm {
namespace {

Ref<Node> Take(std::string_view name) {
    if (name.empty())
        return nullptr;
    const Ref<Pool> pool = Pool::Instance();
    return pool ? pool->GetObject(name) : nullptr;
}

Ref<Node> TakeActivated(std::string_view name) {
    const Ref<Node> object = Take(name);
    if (object)
        object->SetActive(true);
    return object;
}

// For the kinds of which `none` is an everyday value, not worth a line in the log.
template <class Kind>
std::string_view QuietName(Kind kind) {
    // Name writes to the log for none, so that case is answered here. The empty name then makes
    // Take return null before it asks for a pool.
    return kind == Kind::none ? std::string_view{} : Pool::Name(kind);
}

} // namespace

Ref<Node> Pool::GetEnemy(Enemy kind) {
    // The car comes back still switched off, so a second request made before it is activated can
    // return the same car.
    return Take(QuietName(kind));
}

Ref<Node> Pool::GetBomb(Bomb kind) {
    return TakeActivated(Name(kind));
}

Ref<Node> Pool::GetBomb(int id) {
    const auto kind = static_cast<Bomb>(id);
    // The cast checks nothing, so the range is tested after it: id 7 passes, while 8, 9 and 100
    // end in the error and null.
    if (IsPlayersBomb(kind))
        return GetBomb(kind);
    Log::Error("bomb invalid ID!");
    return nullptr;
}

bool Pool::IsPlayersBomb(Bomb kind) {
    // The range test relies on the order in which the enumerators are declared.
    return (kind >= Bomb::cherry_bomb1 && kind <= Bomb::blackWhole_bomb7) || kind == Bomb::rocket_bomb10;
}

Ref<Node> Pool::GetBulletByType(BulletType kind) {
    return TakeActivated(Name(kind));
}

Ref<Node> Pool::GetExp(Exp kind) {
    return TakeActivated(QuietName(kind));
}

Ref<Node> Pool::GetProjectileImpact(ProjectilesImpacts kind) {
    return TakeActivated(QuietName(kind));
}

Ref<Node> Pool::GetFlameForCar(FlamesOnCar kind) {
    return TakeActivated(QuietName(kind));
}

Ref<Node> Pool::GetResource(ResourcesCollectibles_Controller::Type kind) {
    return TakeActivated(QuietName(kind));
}

Ref<Node> Pool::GetRuby() {
    return TakeActivated(kRubyList);
}

int Pool::GetIndexByName(std::string_view name) const {
    const auto found = std::ranges::find(List, name, &ObjectsList::Name);
    return found == List.end() ? -1 : static_cast<int>(found - List.begin());
}

Ref<Node> Pool::GetObject(std::string_view name) {
    const int index = GetIndexByName(name);
    if (index < 0) {
        Log::Error("GetObject | Wrong NAME! {}", name);
        return nullptr;
    }
    for (const Ref<Node>& object : List[index].List) {
        // An empty reference stays in the list and is reported again by each search that gets as
        // far.
        if (!object)
            Log::Error("Not Exist: {}", name);
        else if (!object->IsActiveSelf())
            return object;
    }
    return Add(List[index]);
}

Ref<Node> Pool::Add(ObjectsList& list) {
    Ref<Node> added;
    // The template needs a parent to put the object under. Failing either, the list's first object
    // is cloned beside itself.
    if (const Template recipe = Templates::Load(list.TemplatePath); recipe && list.Parent)
        added = recipe.InstantiateWith([](Node& object) { object.SetActive(false); }, list.Parent);
    else if (!list.List.empty() && list.List.front())
        added = Clone(*list.List.front(), list.List.front()->Parent());

    if (added)
        list.List.push_back(added);
    else
        Log::Error("the pool's list \"{}\" has nothing left to make another object from", list.Name);
    return added;
}

void Pool::DisableAll() {
    for (const ObjectsList& list : List) {
        // A copy: an object may take another from the pool as it is switched off.
        for (const Ref<Node>& object : RefList<Node>(list.List)) {
            if (object)
                object->SetActive(false);
        }
    }
}

void Pool::OnStart() {
    // Objects saved switched on would count as taken, so they are switched off first.
    DisableAll();
    StartRoutine(FitToScene());
}

Routine Pool::FitToScene() {
    const Game::Scenes scene = Game::currentGameScene;
    const bool isIndoors = scene == Game::Scenes::Garage || scene == Game::Scenes::TestRoom;
    if (resourcesGO && isIndoors)
        resourcesGO->Destroy();
    if (enemiesGO && (isIndoors || scene == Game::Scenes::LevelTutorial))
        enemiesGO->Destroy();

    co_await Frames(2);
    if (Game::currentGameScene != Game::Scenes::Level)
        co_return;
    // Trimming comes first, so that nothing is built for a list about to go.
    CleanPool();
    co_await BuildAhead();
}

// One object a frame, during the countdown, so that neither the load nor a fight's first explosion stalls.
Routine Pool::BuildAhead() {
    // The routine gives up control between objects, so it keeps an index and reads the size afresh
    // instead of holding an iterator.
    for (size_t index = 0; index < List.size(); ++index) {
        if (!List[index].List.empty() || !List[index].Parent)
            continue;
        Add(List[index]);
        co_await NextFrame();
    }
}

} // namespace gm
