/*
 * Finds and loads the player module. ownProgramFolder resolves the running executable through
 * /proc/self/exe, and playerModulePath joins that folder with the module's file name.
 * loadLibVlcPlayer then opens the module with dlopen, looks up its entry symbol and calls it with
 * the options as C strings. Every failure leaves a message in problem and returns null.
 */
#include "player/libvlc_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include "player/libvlc_module_entry.h"

namespace tirvo {

// The file name comes from the build through TIRVO_PLAYER_MODULE.
const char* const kLibVlcPlayerModule = TIRVO_PLAYER_MODULE;

std::string ownProgramFolder() {
    char resolved[PATH_MAX];
    if (::realpath("/proc/self/exe", resolved) == nullptr) {
        return {};
    }
    std::string path(resolved);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    // "/usr/bin/x" gives "/usr/bin", and "/x", whose slash is at 0, gives "/".
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string playerModulePath() {
    const std::string folder = ownProgramFolder();
    if (folder.empty()) {
        return {};
    }
    // Joining "/" with a slash would give a double one, so the root is used as it is.
    return (folder == "/" ? folder : folder + "/") + kLibVlcPlayerModule;
}

std::unique_ptr<MediaPlayer> loadLibVlcPlayer(const std::string& modulePath, std::string& problem,
                                              const std::vector<std::string>& options) {
    if (modulePath.empty()) {
        problem = "The player cannot be loaded: the program's own folder cannot be found.";
        return nullptr;
    }
    if (modulePath.front() != '/') {
        problem = "The player cannot be loaded from " + modulePath + ": not a whole path.";
        return nullptr;
    }
    // RTLD_NOW resolves every symbol when the module loads, so a missing one fails here rather
    // than during playback.
    void* module = ::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = ::dlerror();
        problem =
            "The player cannot be loaded: " + std::string(error != nullptr ? error : modulePath);
        return nullptr;
    }
    auto* make = reinterpret_cast<NewLibVlcPlayer*>(::dlsym(module, kNewLibVlcPlayerSymbol));
    if (make == nullptr) {
        problem = "The player module " + modulePath + " has no " + kNewLibVlcPlayerSymbol;
        return nullptr;
    }
    std::vector<const char*> arguments;
    arguments.reserve(options.size());
    for (const auto& option : options) {
        // The pointers refer to the strings in options, which outlive the call to make.
        arguments.push_back(option.c_str());
    }
    // The buffer starts zeroed, so problem is empty when the entry writes no reason.
    char why[512] = {};
    std::unique_ptr<MediaPlayer> player(
        make(arguments.data(), static_cast<int>(arguments.size()), why, sizeof why));
    if (!player) {
        problem = why;
    }
    return player;
}

}  // namespace tirvo
