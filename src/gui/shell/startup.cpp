/*
 * Start-up steps on AppState. readDefaults depends on settingsFolderName, which
 * applyFirstLoadValues sets and settleSettingsFolder corrects, so those two run before it.
 */
#include "gui/shell/startup.h"

#include "core/data/defaults_file.h"
#include "core/data/number_text.h"
#include "gui/ui/paths.h"

namespace gui::shell {

void applyFirstLoadValues(core::state::AppState &state, const ui::Folders &folders,
                          bool printerAvailable)
{
    core::state::applyStartValues(state);
    // noPrinter is the inverse flag: it is 1 when no printer is available.
    state.noPrinter = printerAvailable ? 0 : 1;
    state.settingsFolderName = folders.config.toStdString();
    state.firstLoadDone = 1;
    state.settingsDrive = folders.home.toStdString();
}

void settleSettingsFolder(core::state::AppState &state, const ui::Folders &folders)
{
    ui::Folders wanted = folders;
    wanted.config = QString::fromStdString(state.settingsFolderName);
    wanted.home = QString::fromStdString(state.settingsDrive);
    state.settingsFolderName = ui::usableSettingsFolder(wanted).toStdString();
}

std::string defaultsFilePath(const core::state::AppState &state)
{
    return ui::joinFolderAndName(state.settingsFolderName, core::data::kDefaultsFileName);
}

std::optional<NameBoxTexts> readDefaults(core::state::AppState &state)
{
    // defaultsRead is set only after a successful read, so a failed read is tried again on the
    // next call.
    if (state.defaultsRead == 1)
        return std::nullopt;
    const auto content = core::data::readDefaultsFile(defaultsFilePath(state));
    if (!content) {
        state.defaultDataFolder = state.settingsDrive;
        return NameBoxTexts{state.settingsDrive, {}, false};
    }
    NameBoxTexts texts{std::string(core::data::trimBlanks(content->dataFolder)),
                       std::string(core::data::trimBlanks(content->dataFileName)), true};
    state.dataFolder = texts.folder;
    state.dataFilePath = ui::joinFolderAndName(texts.folder, texts.fileName);
    // Keeps the untrimmed folder text, while dataFolder gets the trimmed one.
    state.defaultDataFolder = content->dataFolder;
    state.defaultsRead = 1;
    return texts;
}

void repairSwitches(core::state::AppState &state)
{
    // switchRepairDone is set whatever happens, so the check runs only on the first call of a run.
    // Switch 3 is left as it is.
    if (state.groupSwitch[0] == 0 && state.switchRepairDone == 0) {
        for (const std::size_t group : {0u, 1u, 2u, 4u})
            state.groupSwitch[group] = 1;
    }
    state.switchRepairDone = 1;
}

}  // namespace gui::shell
