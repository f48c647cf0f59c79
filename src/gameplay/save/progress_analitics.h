#pragma once

#include <string>
#include <string_view>

#include "engine/core/record.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"
#include "gameplay/services/analytics_events.h"

namespace gm {

// The analytics events that are sent only once, and have been.
struct Progress::Analitics {
    struct UniqueLog {
        EventCategoty category = EventCategoty::none;
        EventAction action = EventAction::none;
        std::string log;

        GM_MEMBERS(category, action, log);
    };

    StableList<UniqueLog> sendedUniqueLogs;

    GM_MEMBERS(sendedUniqueLogs);

    bool IsSendedUniqueLog(EventCategoty category, EventAction eventAction, std::string_view log) const {
        for (const UniqueLog& sent : sendedUniqueLogs) {
            if (sent.category == category && sent.action == eventAction && sent.log == log)
                return true;
        }
        return false;
    }
};

} // namespace gm
