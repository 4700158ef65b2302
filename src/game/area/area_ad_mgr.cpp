/*
 * Prepares what the area checks rely on: the device's city, asked over HTTPS and finished by a
 * routine in later frames, and the special-day list, parsed at once from the built-in text. Both
 * requests can be repeated without harm, as each has a flag that stops work already done.
 */
#include "game/area/area_ad_mgr.h"

#include <array>

#include "game/area/address_response.h"
#include "game/area/holiday_calendar.h"
#include "game/data/preference_keys.h"
#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"

namespace tank::game {
namespace {

// Created on first use and shared by all instances, so the app can set the service before any
// AreaAdMgr exists.
AddressServiceSettings& ServiceSettings() {
    static AddressServiceSettings settings;
    return settings;
}

std::string ServiceOrigin() {
    if (!ServiceSettings().Origin.empty()) return ServiceSettings().Origin;
    if (Preferences::IsOpen()) return Preferences::Store().GetString(PreferenceKeys::AreaOrigin);
    return {};
}

// The match is exact: "深圳市" is listed, "深圳" without its last character is not.
bool IsListedCity(const std::string& city) {
    static constexpr std::array<std::string_view, 3> kCities = {"深圳市", "成都市", "南京市"};
    for (std::string_view listed : kCities)
        if (city == listed) return true;
    return false;
}

}  // namespace

const std::string_view AreaAdMgr::holidayMsg = kHolidayCalendar2024;

AreaAdMgr& AreaAdMgr::Ins() {
    if (AreaAdMgr* found = FindObjectOfType<AreaAdMgr>()) return *found;
    GameObject& object = GameObject::Create("AreaAdMgr");
    // The new object survives scene loads, so later calls find it instead of making another.
    DontDestroyOnLoad(object);
    return object.AddComponent<AreaAdMgr>();
}

void AreaAdMgr::SetAddressService(AddressServiceSettings settings) { ServiceSettings() = std::move(settings); }

void AreaAdMgr::RequestAdress() {
    if (!禁区判断) {
        const std::string origin = ServiceOrigin();
        if (origin.empty()) {
            Log::Info("No address service is set (--area-origin), so the city is not looked up");
        } else {
            HttpsGetOptions options;
            options.Url = origin + std::string(kAddressPath);
            options.CaFile = ServiceSettings().CaFile;
            options.ConnectTimeoutMs = kConnectTimeoutMs;
            options.TotalTimeoutMs = kTotalTimeoutMs;
            options.MaxBodyBytes = kMaxBodyBytes;
            Result<std::unique_ptr<HttpsGet>> request = HttpsGet::Start(options);
            if (request) StartRoutine(LookUpAddress(std::move(*request)));
            else Log::Error("Failed to get city address: {}", request.Message());
        }
    }
    // Set whatever happened above: a missing origin or a failed start also uses up this instance's
    // one try, so the service must be set before the first call.
    禁区判断 = true;
}

Routine AreaAdMgr::LookUpAddress(std::unique_ptr<HttpsGet> request) {
    // The routine owns the request, so the reference stays valid while it waits between polls.
    co_await Wait::Until([&request] { return request->Poll(); });
    // A transport error takes precedence; the body is read only when there is none. On either
    // failure 是禁区 keeps its value.
    Result<std::string> city = request->Error().empty() ? ReadAddressCity(request->Body()) : Error{request->Error()};
    if (city) {
        Log::Info("{}", *city);
        是禁区 = IsListedCity(*city);
    } else {
        Log::Error("Failed to get city address: {}", city.Message());
    }
    request.reset();
}

void AreaAdMgr::RequestSpecialDay() {
    if (gotSpecialDayInfo) return;
    Result<SpecialDayList> parsed = SpecialDayList::Parse(holidayMsg);
    if (!parsed) {
        Log::Error("{}", parsed.Message());
        // The flag stays false, so a later call parses again.
        return;
    }
    // The list is static while the flag belongs to the instance, so a second instance parses again
    // and replaces the shared list.
    specialDayList = std::move(*parsed);
    gotSpecialDayInfo = true;
}

void AreaAdMgr::Describe(TypeBuilder<AreaAdMgr>& type) {
    type.Method("RequestAdress", &AreaAdMgr::RequestAdress)
        .Method("RequestSpecialDay", &AreaAdMgr::RequestSpecialDay)
        .Method("CreateInstance", &AreaAdMgr::CreateInstance);
}

TANK_REGISTER_COMPONENT(AreaAdMgr);

}  // namespace tank::game
