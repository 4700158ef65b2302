#pragma once
// Answers for the advertising policy of the host side: is the device in one of a few listed cities (asked of the
// address service once), is it now free time (night or weekend), and is today a working day by the built-in
// special-day calendar. Nothing in the game itself reads them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/area/local_date_time.h"
#include "game/area/special_day_list.h"
#include "platform/net/https_get.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

/// Where the address service is; an empty origin means no look-up is made.
struct AddressServiceSettings {
    /// "https://host[:port]"; the look-up asks ORIGIN/getIp.
    std::string Origin;
    /// A PEM file of certificate authorities to trust instead of the system's, for a private service.
    std::string CaFile;
};

class AreaAdMgr : public Component {
public:
    static constexpr std::string_view kAddressPath = "/getIp";
    static constexpr long kConnectTimeoutMs = 5000;
    static constexpr long kTotalTimeoutMs = 10000;
    static constexpr size_t kMaxBodyBytes = 16 * 1024;

    /// True once the address service has named one of the listed cities.
    bool 是禁区 = false;
    /// The address look-up has been started (at most once per instance).
    bool 禁区判断 = false;
    bool gotSpecialDayInfo = false;
    static inline SpecialDayList specialDayList;
    static const std::string_view holidayMsg;

    /// The AreaAdMgr of the loaded scenes, or a new persistent object carrying one.
    static AreaAdMgr& Ins();
    /// Set by the app from `--area-origin`; when its origin is empty the stored preference "areaOrigin" is used.
    static void SetAddressService(AddressServiceSettings settings);

    void RequestAdress();
    void RequestSpecialDay();
    void CreateInstance() {
        RequestAdress();
        RequestSpecialDay();
    }

    /// Whole seconds from 1970-01-01 08:00:00 to `dateTime`, both on the device's clock.
    static int32_t GetTimeStamp(const LocalDateTime& dateTime);
    /// GetTimeStamp of the current local date and time.
    static int64_t bjNow();
    /// 1970-01-01 00:00 UTC on the device's clock, plus `timeStamp` seconds.
    static LocalDateTime GetDateTime(int64_t timeStamp);
    /// The same for seconds written in decimal; none when the text is no such number.
    static std::optional<LocalDateTime> GetDateTime(std::string_view timeStamp);

    /// Before 07:00 or from 20:00 on.
    static bool IsFreeTime(const LocalDateTime& dateTime);
    static bool IsFreeTime(int64_t timeStamp) { return IsFreeTime(GetDateTime(timeStamp)); }
    static bool IsWeekendIn(const LocalDateTime& dateTime);
    static bool IsWeekendIn(int64_t timeStamp) { return IsWeekendIn(GetDateTime(timeStamp)); }
    static bool InFreeTime();
    static bool IsWeekend();
    bool IsWorkDay() const;

    static void Describe(TypeBuilder<AreaAdMgr>& type);

private:
    Routine LookUpAddress(std::unique_ptr<HttpsGet> request);
};

}  // namespace tank::game
