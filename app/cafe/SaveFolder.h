#pragma once
// The save folder a run of the game reads and writes. Only the window's play uses the player's
// folder: a run made for a test or a picture works in a folder of its own, so it never changes the
// player's progress.
#include <filesystem>
#include <string>

class SaveFolder {
public:
    enum class Kind { Player, Given, Temporary };

    // `given` (from --save-dir) wins, made if missing. Without it the window's play takes the
    // player's folder and any other run a fresh temporary one, removed again with this object.
    SaveFolder(const std::string& given, bool play);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // False when the folder could not be made; error() says why in one line.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    Kind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    // The run's first output line, e.g. "save folder: /tmp/cafe-run-1a2B3c (temporary, removed at
    // the end)".
    std::string Describe() const;

private:
    Kind kind_ = Kind::Player;
    std::filesystem::path path_;
    std::string error_;
};
