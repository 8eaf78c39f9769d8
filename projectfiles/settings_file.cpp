#include "projectfiles/settings_file.h"

#include "core/text_table.h"

namespace tirvo {

std::string SettingsFile::pathIn(const std::string& programDir) {
    return FileSystem::join(programDir, kName);
}

TextFile SettingsFile::load(const FileSystem& files, const std::string& path) {
    TextFile settings = files.readText(path);
    if (settings.lines.size() < kLines) {
        settings.lines.resize(kLines, kUnset);
    }
    return settings;
}

std::vector<std::string> SettingsFile::read(const FileSystem& files, const std::string& path) {
    return load(files, path).lines;
}

TextFile SettingsFile::unset() {
    TextFile settings;
    settings.lines.assign(kLines, kUnset);
    return settings;
}

void SettingsFile::save(const FileSystem& files, const std::string& path,
                        const TextFile& settings) {
    files.writeText(path, settings);
}

std::vector<std::string> SettingsFile::projectLines(const RunState& run) {
    return {"1",          "Text",           run.ProjectName,
            run.RootDir,  run.CodDir,       run.McoDir,
            run.ResDir,   run.PrgDir,       run.ProjectName + ".nam",
            run.RExePath, CaptionTexts[117]};
}

}  // namespace tirvo
