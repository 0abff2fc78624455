#pragma once
// A locale named "de_DE" whose numbers use a decimal comma, compiled with localedef into a
// temp folder, so tests of the user's number format need no installed locale. It is found while
// LOCPATH names folder().
#include "platform/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

class CommaLocale {
public:
    static constexpr const char* name = "de_DE";

    CommaLocale() {
        folder_.write("comma.def", "LC_NUMERIC\n"
                                   "decimal_point \"<U002C>\"\n"
                                   "thousands_sep \"<U002E>\"\n"
                                   "grouping 3;3\n"
                                   "END LC_NUMERIC\n");
        // -c: the other categories are left undefined on purpose. No character map and no codeset
        // in the name, so only localedef itself is needed, not the packaged locale sources.
        const std::string command = "localedef -c -i '" + (folder_ / "comma.def").string() + "' '" +
                                    (folder_ / name).string() + "' >/dev/null 2>&1";
        ok_ = std::system(command.c_str()) != -1 && std::filesystem::exists(folder_ / name / "LC_NUMERIC");
    }

    // The C library keeps the LOCPATH it parsed for a lookup and never frees it: the leak checker
    // looks away while one scope of lookups runs.
    class Lookup {
    public:
        Lookup() {
#ifdef __SANITIZE_ADDRESS__
            __lsan_disable();
#endif
        }
        ~Lookup() {
#ifdef __SANITIZE_ADDRESS__
            __lsan_enable();
#endif
        }
        Lookup(const Lookup&) = delete;
        Lookup& operator=(const Lookup&) = delete;
    };

    // False when localedef is missing or failed.
    bool ok() const {
        return ok_;
    }
    const std::filesystem::path& folder() const {
        return folder_.path();
    }

private:
    TempFolder folder_;
    bool ok_ = false;
};
