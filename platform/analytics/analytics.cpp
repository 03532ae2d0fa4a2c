/*
 * Turns each ad event into one JSON line, keeps it in memory and, when a path is set, appends it
 * to that file, which is opened anew for each event. The memory copy comes first, so a failed
 * write loses nothing from the running list. A flag remembers a failure, so the log tells of
 * changes between failing and working.
 */
#include "platform/analytics/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine::analytics {

const char* name_of(ad_action a) { return a == ad_action::show ? "Show" : "FailedShow"; }

const char* name_of(ad_type t) {
    switch (t) {
        case ad_type::interstitial: return "Interstitial";
        case ad_type::rewarded_video: return "RewardedVideo";
        case ad_type::banner: return "Banner";
    }
    return "";
}

analytics& analytics::of(world& w) {
    if (auto* a = w.service<analytics>()) return *a;
    return w.emplace_service<analytics>();
}

analytics& analytics::attach(world& w, std::filesystem::path file) { return w.emplace_service<analytics>(std::move(file)); }

void analytics::record_ad_event(ad_action action, ad_type type, std::string_view network, std::string_view placement) {
    // The ordered type keeps the fields as listed; the plain json type would sort them by name.
    const nlohmann::ordered_json j = {{"event", name_of(action)},
                              {"ad_type", name_of(type)},
                              {"network", std::string(network)},
                              {"placement", std::string(placement)}};
    // Invalid UTF-8 in a name is replaced, where the default handler would throw.
    std::string line = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    lines_.push_back(line);
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    // Tested after the flush, since buffered output may fail only there. A failed open ends up
    // here too.
    if (!out) {
        if (!failing_) logf("analytics: cannot append to ", file_.string(), "; events are kept in memory only");
        failing_ = true;
    } else if (failing_) {
        log("analytics: appending works again");
        failing_ = false;
    }
}

}  // namespace engine::analytics
