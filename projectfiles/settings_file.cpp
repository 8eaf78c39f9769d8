/*
 * Reads and writes the program's settings file, whose meaning lies only in line positions. load
 * pads a short file so that applyFolders and applyProject can index fixed lines, and projectLines
 * writes values in the same positions for a new project. save writes the TextFile as given, so
 * loading and then saving keeps what was read.
 */
#include "projectfiles/settings_file.h"

#include "core/strings.h"

#include "core/text_table.h"

namespace tirvo {

std::string SettingsFile::pathIn(const std::string& programDir) {
    return FileSystem::join(programDir, kName);
}

TextFile SettingsFile::load(const FileSystem& files, const std::string& path) {
    TextFile settings = files.readText(path);
    // A longer file is kept whole; lines are only added, never dropped.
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

void SettingsFile::applyFolders(RunState& run, const std::vector<std::string>& lines) {
    // at() throws std::out_of_range on fewer than eight lines, so lines that did not come through
    // load must be checked by the caller.
    run.RootDir = lines.at(3);
    run.CodDir = lines.at(4);
    run.McoDir = lines.at(5);
    run.ResDir = lines.at(6);
    run.PrgDir = lines.at(7);
}

void SettingsFile::applyProject(RunState& run, const std::vector<std::string>& lines) {
    run.ProjectName = lines.at(2);
    applyFolders(run, lines);
    run.FileCatalogName = lines.at(8);
    run.RExePath = lines.at(9);
}

bool SettingsFile::isSet(const std::string& value) {
    // " & " counts as unset, the same as "&".
    const std::string text = trim(value);
    return !text.empty() && text != kUnset;
}

std::vector<std::string> SettingsFile::projectLines(const RunState& run) {
    // The values stand where applyProject reads them back: 2 the project, 3 to 7 the folders, 8
    // the catalog, named "<project>.nam", and 9 the R program.
    return {"1",          "Text",           run.ProjectName,
            run.RootDir,  run.CodDir,       run.McoDir,
            run.ResDir,   run.PrgDir,       run.ProjectName + ".nam",
            run.RExePath, CaptionTexts[117]};
}

}  // namespace tirvo
