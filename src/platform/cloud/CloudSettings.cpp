/*
 * Turns the player's cloud address and sign-in into the game services that use it. ReadConfigFile
 * gathers the settings from a private text file. MakeServices passes the address through CheckUrl
 * before it builds a store: http(s) gives a WebDAV collection, while the rest is taken as a
 * folder. Problems come back as text, with an empty string meaning none.
 */
#include "platform/cloud/CloudSettings.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>

#include "platform/cloud/CloudGameServices.h"
#include "platform/cloud/FolderSavedGameStore.h"
#include "platform/cloud/WebDavSavedGameStore.h"

namespace fm {

namespace {

// The "\r" keeps files with Windows line ends readable, as getline leaves it on the line. Text
// made of blanks alone gives an empty string.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

std::optional<UrlParts> Parse(std::string_view url) {
    // libcurl wants a terminated string, which a string_view need not be, hence the copy.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    UrlParts parts;
    for (auto [part, out] :
         {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
        char* value = nullptr;
        // The value belongs to the caller and is released with curl_free once copied. A missing
        // scheme or host fails the whole parse.
        if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK) return std::nullopt;
        *out = value;
        curl_free(value);
    }
    return parts;
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    in_addr v4{};
    return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

} // namespace

CloudSettings::Loaded CloudSettings::ReadConfigFile(const std::filesystem::path& file) {
    Loaded loaded;
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return loaded;
    // The mask picks the permission bits of group and others: 0640 leaves 040 and is refused, 0600
    // leaves 0 and passes.
    if ((info.st_mode & 077) != 0) {
        loaded.error = "the cloud settings " + file.string() +
                       " may be read by other users of this machine; make them yours alone with "
                       "\"chmod 600 " +
                       file.string() + "\"";
        return loaded;
    }
    std::ifstream in(file);
    if (!in) {
        loaded.error = "cannot read the cloud settings " + file.string();
        return loaded;
    }
    // Filled apart and handed over at the end, so an error halfway leaves no half-read settings in
    // the result.
    CloudSettings settings;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // The first "=" splits the line, so a password may contain more of them: "password = a=b"
        // gives "a=b". A key without "=" gets an empty value, and a repeated key takes its last
        // value.
        const size_t eq = trimmed.find('=');
        const std::string key = eq == std::string::npos ? trimmed : Trim(trimmed.substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : Trim(trimmed.substr(eq + 1));
        if (key == "url")
            settings.url = value;
        else if (key == "user")
            settings.user = value;
        else if (key == "password")
            settings.password = value;
        else {
            // The line itself is not shown: it may be a password written wrongly.
            loaded.error = file.string() + ":" + std::to_string(number) +
                           ": unknown setting (known: url, user, password)";
            return loaded;
        }
    }
    loaded.settings = std::move(settings);
    return loaded;
}

std::filesystem::path CloudSettings::DefaultConfigFile(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && *xdgConfigHome)
        return std::filesystem::path(xdgConfigHome) / "fablemoor" / "cloud.conf";
    if (home && *home) return std::filesystem::path(home) / ".config" / "fablemoor" / "cloud.conf";
    return {};
}

bool CloudSettings::IsWebDav(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string CloudSettings::CheckUrl(std::string_view url) {
    if (!IsWebDav(url)) return {};
    const std::optional<UrlParts> parts = Parse(url);
    if (!parts) return "\"" + std::string(url) + "\" is no address the game can use";
    if (parts->scheme == "http" && !IsLoopback(parts->host))
        return "plain http:// would send the saved game and the password unprotected to " + parts->host +
               "; use https://";
    return {};
}

std::unique_ptr<GameServices> CloudSettings::MakeServices(const std::filesystem::path& dataDir,
                                                          long timeoutSeconds, std::string& error) const {
    error = CheckUrl(url);
    if (!error.empty()) return nullptr;
    if (IsWebDav(url)) {
        std::string collection = url;
        if (!collection.ends_with('/')) collection += '/';
        auto store = std::make_unique<WebDavSavedGameStore>(
            WebDavSavedGameStore::Account{collection, user, password}, timeoutSeconds);
        return std::make_unique<CloudGameServices>(std::move(store), user.empty() ? "player" : user);
    }
    std::filesystem::path folder = dataDir / "cloud";
    if (url.starts_with("file://"))
        folder = url.substr(7);
    else if (!url.empty())
        folder = url;
    return std::make_unique<CloudGameServices>(std::make_unique<FolderSavedGameStore>(folder), "player");
}

} // namespace fm
