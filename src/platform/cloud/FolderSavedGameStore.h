#pragma once

#include <filesystem>

#include "platform/cloud/SavedGameStore.h"

namespace fm {

// Saved games as files in a folder (by default the data folder's cloud/, or one the player names, such as
// a folder a sync tool shares between machines). A write goes to a temporary file that is flushed to the
// disk and then renamed over the old one, so a crash leaves either the old copy or the new one.
class FolderSavedGameStore final : public SavedGameStore {
public:
    explicit FolderSavedGameStore(std::filesystem::path folder);

    GameServices::Status CheckAccess() override;
    Fetched Fetch(std::string_view name) override;
    StoreResult Store(std::string_view name, std::string_view body, std::string_view ifMatch) override;
    std::string Describe() const override;

    // The tag of a body: the same body gives the same tag.
    static std::string Tag(std::string_view body);

private:
    std::filesystem::path _folder;
};

} // namespace fm
