#include "shell/startup.h"

#include "data/defaults_file.h"
#include "data/number_text.h"
#include "ui/paths.h"

namespace shell {

void applyFirstLoadValues(state::AppState &state, const ui::Folders &folders, bool printerAvailable)
{
    state::applyStartValues(state);
    state.noPrinter = printerAvailable ? 0 : 1;
    state.settingsFolderName = folders.config.toStdString();
    state.firstLoadDone = 1;
    state.settingsDrive = folders.home.toStdString();
}

void settleSettingsFolder(state::AppState &state, const ui::Folders &folders)
{
    ui::Folders wanted = folders;
    wanted.config = QString::fromStdString(state.settingsFolderName);
    wanted.home = QString::fromStdString(state.settingsDrive);
    state.settingsFolderName = ui::usableSettingsFolder(wanted).toStdString();
}

std::string defaultsFilePath(const state::AppState &state)
{
    return ui::joinFolderAndName(state.settingsFolderName, data::kDefaultsFileName);
}

std::optional<NameBoxTexts> readDefaults(state::AppState &state)
{
    if (state.defaultsRead == 1)
        return std::nullopt;
    const auto content = data::readDefaultsFile(defaultsFilePath(state));
    if (!content) {
        state.defaultDataFolder = state.settingsDrive;
        return NameBoxTexts{state.settingsDrive, {}, false};
    }
    NameBoxTexts texts{std::string(data::trimBlanks(content->dataFolder)),
                       std::string(data::trimBlanks(content->dataFileName)), true};
    state.dataFolder = texts.folder;
    state.dataFilePath = ui::joinFolderAndName(texts.folder, texts.fileName);
    state.defaultDataFolder = content->dataFolder;
    state.defaultsRead = 1;
    return texts;
}

void repairSwitches(state::AppState &state)
{
    if (state.groupSwitch[0] == 0 && state.switchRepairDone == 0) {
        for (const std::size_t group : {0u, 1u, 2u, 4u})
            state.groupSwitch[group] = 1;
    }
    state.switchRepairDone = 1;
}

}  // namespace shell
