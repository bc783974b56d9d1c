#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Audio.h"

namespace fm {

// The game's sound files: OGG Vorbis, read through libvorbisfile.
namespace SoundFile {

// The file's length in seconds, from its headers alone; none when it cannot be read.
std::optional<float> Length(const std::filesystem::path& file);

// The whole file as 16-bit mono samples (channels averaged) named `name`; null when it cannot be read.
std::shared_ptr<const AudioClip> Decode(const std::filesystem::path& file, std::string name);

} // namespace SoundFile

} // namespace fm
