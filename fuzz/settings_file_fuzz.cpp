// The settings file: loaded, applied to a fresh run state as start-up and Open Project do,
// and saved back in the encoding it was read in.
#include <cstddef>
#include <cstdint>

#include "core/file_system.h"
#include "core/run_state.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/settings_file.h"

using namespace tirvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::scratchFolder();
    fuzz::writeInput(fuzz::asText(data, size), "TIRVO8.INI");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const std::string path = SettingsFile::pathIn(folder);
        const TextFile settings = SettingsFile::load(files, path);
        fuzz::check(settings.lines.size() >= SettingsFile::kLines, "every line can be addressed");
        fuzz::check(SettingsFile::read(files, path) == settings.lines, "read is load's lines");

        RunState run;
        SettingsFile::applyFolders(run, settings.lines);
        SettingsFile::applyProject(run, settings.lines);
        fuzz::check(run.ProjectName == settings.lines[2] && run.RootDir == settings.lines[3] &&
                        run.PrgDir == settings.lines[7] &&
                        run.FileCatalogName == settings.lines[8] &&
                        run.RExePath == settings.lines[9],
                    "each line lands in its variable");
        const std::vector<std::string> project = SettingsFile::projectLines(run);
        fuzz::check(project.size() == SettingsFile::kLines, "a project file has eleven lines");
        for (size_t i = 2; i < 8; ++i) {
            fuzz::check(project[i] == settings.lines[i], "a project file keeps the folders");
        }

        const std::string copy = folder + "/copy.ini";
        // Written as a new file: ext4 flushes a replaced one, milliseconds a run.
        files.remove(copy);
        SettingsFile::save(files, copy, settings);
        const TextFile again = SettingsFile::load(files, copy);
        fuzz::check(again.encoding == settings.encoding, "saved in the encoding it was read in");
        fuzz::check(again.lines == settings.lines, "saved settings read back");
    });
    return 0;
}
