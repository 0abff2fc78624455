/*
 * Settles on one save folder in the constructor: a given path first, then the player's, then a
 * fresh temporary one. A failed step leaves its message in error_, so a caller asks ok() before
 * using path(). The kind chosen there later decides whether the destructor deletes anything.
 */
#include "SaveFolder.h"

#include "platform/Save.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

SaveFolder::SaveFolder(const std::string& given, bool play) {
    if (!given.empty()) {
        kind_ = Kind::Given;
        std::error_code ec;
        path_ = std::filesystem::absolute(given, ec);
        if (ec) path_ = given;
        std::filesystem::create_directories(path_, ec);
        if (ec || !std::filesystem::is_directory(path_))
            error_ = "cannot use " + path_.string() + " as the save folder";
        return;
    }
    if (play) {
        kind_ = Kind::Player;
        path_ = engine::SaveLibrary::defaultFolder();
        return;
    }
    kind_ = Kind::Temporary;
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error_ = "no temporary folder for the save: " + ec.message();
        return;
    }
    std::string pattern = (temp / "cafe-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error_ = "cannot make a temporary save folder in " + temp.string() + ": " + std::strerror(errno);
        return;
    }
    // mkdtemp has replaced the X's in pattern with the real name by now. path_ is set only on
    // success, so after a failure it stays empty and the destructor removes nothing.
    path_ = pattern;
}

SaveFolder::~SaveFolder() {
    if (kind_ != Kind::Temporary || path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string SaveFolder::Describe() const {
    const char* why = kind_ == Kind::Player  ? "the player's save"
                      : kind_ == Kind::Given ? "given by --save-dir"
                                             : "temporary, removed at the end";
    return "save folder: " + path_.string() + " (" + why + ")";
}
