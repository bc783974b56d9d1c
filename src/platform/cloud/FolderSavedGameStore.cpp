/*
 * Keeps each saved game as a file and detects changes by comparing tags computed from the
 * contents. Store makes sure the folder is usable, compares the current tag if it was given one,
 * then writes a temporary file and renames it into place. Fetch returns the body together with the
 * tag that a later Store can pass back.
 */
#include "platform/cloud/FolderSavedGameStore.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "platform/cloud/SavedGameFile.h"

namespace fm {

namespace {

using Status = GameServices::Status;

// Writes everything and flushes it to the disk; false on any failure.
bool WriteDurably(const std::filesystem::path& path, std::string_view body) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
    // interrupted call is repeated, and a result of zero counts as failure rather than looping
    // forever.
    for (size_t done = 0; ok && done < body.size();) {
        const ssize_t n = ::write(fd, body.data() + done, body.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    return ::close(fd) == 0 && ok;
}

// A rename is recorded in the folder, so the folder needs its own flush to survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FolderSavedGameStore::FolderSavedGameStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::string FolderSavedGameStore::Tag(std::string_view body) {
    // std::hash promises equal results only within one run of the program.
    return std::to_string(body.size()) + "-" + std::to_string(std::hash<std::string_view>{}(body));
}

Status FolderSavedGameStore::CheckAccess() {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec || ::access(_folder.c_str(), R_OK | W_OK | X_OK) != 0) return Status::AuthenticationError;
    return Status::Success;
}

SavedGameStore::Fetched FolderSavedGameStore::Fetch(std::string_view name) {
    Fetched fetched;
    const std::filesystem::path path = _folder / std::string(name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // exists is false both for a missing file and for a failed lookup; the error code tells
        // them apart. A missing file is a success without a body.
        fetched.status = ec ? Status::InternalError : Status::Success;
        return fetched;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return fetched;
    // Checked before reading, so an oversized file is not loaded into memory.
    if (size > SavedGameFile::kMaxBytes) {
        fetched.status = Status::BadInput;
        return fetched;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    if (!in && !in.eof()) return fetched;
    fetched.status = Status::Success;
    fetched.body = body.str();
    fetched.etag = Tag(*fetched.body);
    return fetched;
}

SavedGameStore::StoreResult FolderSavedGameStore::Store(std::string_view name, std::string_view body,
                                                        std::string_view ifMatch) {
    StoreResult result;
    if (CheckAccess() != Status::Success) {
        result.status = Status::AuthenticationError;
        return result;
    }
    // An empty tag skips the comparison and overwrites. A file that has vanished has an empty tag,
    // which differs from the given one and so reports Changed.
    if (!ifMatch.empty()) {
        const Fetched current = Fetch(name);
        if (current.status == Status::Success && current.etag != ifMatch) {
            result.outcome = Stored::Changed;
            return result;
        }
    }
    const std::filesystem::path path = _folder / std::string(name);
    // In the same folder, because a rename replaces the old file in one step only within one file
    // system.
    const std::filesystem::path temporary = _folder / ("." + std::string(name) + ".tmp");
    std::error_code ec;
    // rename reports through ec, and the comma makes that code the condition.
    if (!WriteDurably(temporary, body) || (std::filesystem::rename(temporary, path, ec), ec)) {
        std::filesystem::remove(temporary, ec);
        return result;
    }
    SyncFolder(_folder);
    result.outcome = Stored::Ok;
    result.status = Status::Success;
    return result;
}

std::string FolderSavedGameStore::Describe() const {
    return "the folder " + _folder.string();
}

} // namespace fm
