#include "engine/scene/ComponentTypeCache.h"

#include <map>
#include <memory>
#include <typeindex>

namespace engine {

const ComponentTypeCache::Record& ComponentTypeCache::Of(const std::type_info& type) {
    // Looked up once per component (it keeps its record), so the map's cost does not matter.
    static std::map<std::type_index, std::unique_ptr<Record>> records;
    std::unique_ptr<Record>& record = records[std::type_index(type)];
    if (!record) {
        record = std::make_unique<Record>();
    }
    return *record;
}

std::size_t ComponentTypeCache::NextTargetIndex() {
    static std::size_t next = 0;
    return next++;
}

} // namespace engine
