#pragma once
// Start-up and shutdown of the program.
#include <functional>
#include <string>

// Steps that other modules of the program fill in (each may stay empty).
struct StartupHooks {
    // After the dictionary: load the language record stLng (catalogue module).
    std::function<void()> loadLanguageRecord;
    // After the grid captions: load the insulation, packaging, category and
    // product lists (catalogue module).
    std::function<void()> loadCatalogueLists;
    // Main window load: reset the cold-room records stCella and stCellaUlt
    // and clear their bUltCalc flags (cold-room module).
    std::function<void()> resetRoomRecords;
    // Before the main window shows: wire the tools to its buttons
    // (vSetMainTool).
    std::function<void()> wireMainTools;
    // After the program's databases: check the coil engine's database; false
    // (after its message) ends the start.
    std::function<bool()> checkEngineDatabase;
};
StartupHooks &startupHooks();

// The program's start: returns the exit code when the program ends (0 after
// the main window closed; 1 when a step of the start failed or another copy
// of the program is running).
int Main();

// Step 1: current directory, single instance, configuration, identity, user
// settings, decimal separator, start-up tables. False when the program must end.
bool vInitApp();
// Step 2: the three databases in order, each checked as it opens (its
// tables, its integrity); false at the first failure.
bool bOpenDatabases();
// After step 2: the coil engine's database checked as the program's own
// (the hook checkEngineDatabase); false when the start must end.
bool bCheckEngineDatabase();
// Step 3: the dictionary for the language of the settings.
void vInitDict();
// Names, in one message, every selection limit of the settings outside the
// range the extended setup accepts (the windows hold such a number of
// results at the end of their range).
void vChkLmtCfg();
// The decimal separator in use: the regional one, else the setting.
void vInitDecSep();
// When the setting szSetting names another decimal symbol than the
// machine's, which wins: the message that says so (translated), else "".
std::string szDecSepConflictMsg(const std::string &szSetting);
// Shows that message at start, for the symbol of the settings.
void vChkDecSep();
// Runs the hook of the room records (main window load).
void vResetRoomRecords();
// Releases the single-instance lock (end of the run).
void vReleaseInstance();
