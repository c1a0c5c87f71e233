/*
 * Reads the whole file in the constructor and turns a failure into error text, while IsDone holds
 * the result back until a later frame.
 */
#include "framework/assets/www.h"

#include "engine/engine.h"
#include "framework/assets/path_utils.h"

namespace Modules::General {
namespace {

/// The package is the content folder, and the asset store refuses a path that leaves it.
std::string ReadPackaged(std::string_view address) {
    // Tried in this order, so an address loses both when the file prefix follows the jar prefix.
    for (const std::string_view prefix : {PathUtils::WWW_JAR_PREFIX, PathUtils::WWW_FILE_PREFIX}) {
        if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
    }
    const std::filesystem::path file = std::filesystem::path(address).lexically_relative(Assets().Root());
    std::optional<std::string> bytes = Assets().ReadFile(file.string());
    if (!bytes) throw IoError(fmt::format("there is no file {}", address));
    return std::move(*bytes);
}

}  // namespace

WWW::WWW(std::string address) : url(std::move(address)), startFrame(Time::FrameCount()) {
    try {
        bytes = ReadPackaged(url);
    } catch (const Error& failure) {
        error = failure.what();
    }
}

bool WWW::IsDone() const {
    // A read begun in frame 10 is not done in frame 10 but is in frame 11, failed or not.
    return wasAwaited || Time::FrameCount() > startFrame;
}

}  // namespace Modules::General
