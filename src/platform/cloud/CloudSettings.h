#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fm {

class GameServices;

// Where the saved games go, from the command line's --cloud and the config file
// $XDG_CONFIG_HOME/fablemoor/cloud.conf (lines "url = ...", "user = ...", "password = ..."; # comments).
// An http(s) address means a WebDAV collection; a folder path or a file:// address a folder; nothing at all
// the data folder's cloud/.
struct CloudSettings {
    std::string url;
    std::string user;
    std::string password; // never logged, never shown

    struct Loaded;
    // The config file, when there is one. A file that others may read is refused: it can hold a password.
    static Loaded ReadConfigFile(const std::filesystem::path& file);
    // $XDG_CONFIG_HOME/fablemoor/cloud.conf, else $HOME/.config/fablemoor/cloud.conf.
    static std::filesystem::path DefaultConfigFile(const char* xdgConfigHome, const char* home);
    // Why the game will not send saved games to that address; empty when it will. HTTPS everywhere, plain
    // HTTP only to this machine.
    static std::string CheckUrl(std::string_view url);
    static bool IsWebDav(std::string_view url);

    // The game services these settings describe; null with the reason in `error`.
    std::unique_ptr<GameServices> MakeServices(const std::filesystem::path& dataDir, long timeoutSeconds,
                                               std::string& error) const;
};

struct CloudSettings::Loaded {
    std::optional<CloudSettings> settings; // none when there is no file
    std::string error;                     // set when the file exists but cannot be used
};

} // namespace fm
