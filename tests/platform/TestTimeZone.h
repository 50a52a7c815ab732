#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace OstrelTest {

/// Sets the process's time zone (`TZ`, POSIX form such as "JST-9") for the
/// lifetime of the guard and restores the previous setting afterwards. The
/// tests run on one thread, so changing the environment is safe here.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            saved_ = previous;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneGuard() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

} // namespace OstrelTest
