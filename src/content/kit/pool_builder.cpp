/*
 * Gives a pool one list for each named kind whose template can be loaded. The names come from
 * enums, plus one constant, and each name also makes the template's path and the name of the
 * list's node. AddPool sorts the lists under group nodes, while RestoreLists later fills in those
 * the pool lacks.
 */
#include "content/kit/pool_builder.h"

#include "engine/scene/template.h"

namespace gm {
namespace {

using Names = std::vector<std::string_view>;

// Goes through the enums in the order they are given and leaves out `none`, so each enum must have
// that value to compile.
template <class... Kinds>
Names NamesOf() {
    Names names;
    const auto append = [&]<class Kind>(const std::vector<Kind>& kinds) {
        for (const Kind kind : kinds) {
            if (kind != Kind::none)
                names.push_back(Pool::Name(kind));
        }
    };
    (append(EnumValues<Kinds>()), ...);
    return names;
}

Names EnemyNames() {
    return NamesOf<Pool::Enemy>();
}

Names CollectibleNames() {
    return NamesOf<ResourcesCollectibles_Controller::Type>();
}

// What the garage and the tutorial keep too.
Names OtherNames() {
    Names names = NamesOf<Pool::Bomb, Pool::BulletType, Pool::Exp, Pool::ProjectilesImpacts, Pool::FlamesOnCar>();
    names.push_back(Pool::kRubyList);
    return names;
}

Node& AddLists(Pool& pool, std::string groupName, const Names& names) {
    Node& group = pool.node().AddChild(std::move(groupName));
    for (const std::string_view name : names) {
        const std::string path = PoolTemplatePath(name);
        // A kind without a template gets neither a list nor a node; its group is still made, even
        // if it stays empty.
        if (Templates::Load(path))
            pool.List.push_back({std::string(name), {}, path, group.AddChild(std::string(name))});
    }
    return group;
}

} // namespace

std::string PoolTemplatePath(std::string_view listName) {
    return fmt::format("Pool/{}", listName);
}

std::vector<std::string_view> PoolListNames() {
    Names all;
    for (const Names& group : {EnemyNames(), CollectibleNames(), OtherNames()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

void RestoreLists(Pool& pool) {
    for (const std::string_view name : PoolListNames()) {
        const std::string path = PoolTemplatePath(name);
        // Lists already present are left alone. New ones hang directly on the pool's node, not
        // under the group they would have had from AddPool.
        if (pool.GetIndexByName(name) < 0 && Templates::Load(path))
            pool.List.push_back({std::string(name), {}, path, pool.node().AddChild(std::string(name))});
    }
}

Pool& AddPool(Node& parent) {
    Pool& pool = parent.AddChild("Pool").Add<Pool>();
    pool.SetOrder(-1); // it switches everything off as it starts, so it starts before anyone takes from it
    pool.enemiesGO = AddLists(pool, "enemies", EnemyNames());
    pool.resourcesGO = AddLists(pool, "resources", CollectibleNames());
    AddLists(pool, "others", OtherNames());
    return pool;
}

} // namespace gm
