#pragma once
// The configuration object: the settings file beside the program
// ("Varnel32.CFG"), read once at start-up into a keyed table and looked up
// by key for the rest of the run.
//
// File format: one "key=value" a line; keys compared without regard to
// letter case; blanks (spaces only) around key and value removed; lines whose
// first two characters are "\\" are comments; empty lines and lines without
// "=" are ignored; a key given twice keeps its last value. Lines may end with
// CR LF, LF or CR.
#include <map>
#include <string>
#include <vector>

class CConfig {
public:
    // The program's one configuration object, created on first use.
    static CConfig &instance();

    CConfig() = default;

    // Loads the configuration file of the running program (its file name
    // without extension, ".CFG", in the program folder). False when the file
    // is missing: the "File: <path> inesistente" message has then been shown
    // and the caller ends the program.
    bool Init();
    // Reads <program folder>/<szFileCfg>.CFG into the table (see Init).
    bool LoadCFG(const std::string &szFileCfg);

    // The value of a key; "" and the missing-key message (title "GetCfg",
    // "Label:<key> inesistente") when the file has no such key.
    std::string GetCfg(const std::string &szLabel);
    // The value of one of the twelve selection-limit keys; a key the file
    // lacks gives its default ("15", "25", "8", "16", "5" or "20") silently.
    std::string GetCfgLmt(const std::string &szLabel);
    // The value of a key, "" when missing; no message (settings that are no
    // user setting, such as the secured connection's credentials).
    std::string GetCfgQuiet(const std::string &szLabel) const;
    // Replaces the value of a key the file has (in memory only); never adds one.
    void SetCfg(const std::string &szLabel, const std::string &szData);

    // Rewrites the file from the user settings (stUsrCfg) through a backup
    // copy ".BCK".
    void vSaveUsrCfg();
    // The same save; false when the file could not be rewritten (it is then
    // left as it was). Shows nothing.
    bool bSaveUsrCfg();

    // One setting the save writes: its key as written (capitals) and its value.
    struct CfgValue {
        std::string szKey;
        std::string szValue;
        bool bLimit = false; // one of the twelve selection limits
    };
    // The save's rewrite of the file: every line whose key (trimmed, in
    // capitals) is one of `values` becomes "KEY=value" (the value trimmed,
    // each CR, LF and NUL in it written as a blank); every other line is
    // copied unchanged; a setting without a line is appended, a limit
    // without a line only when bAppendUnseenLimits. Lines are written with CR LF. The old file becomes
    // the ".BCK" backup. The file is replaced only once the new text has
    // been written in full, so a failure loses nothing; false then.
    bool bRewriteCfg(const std::vector<CfgValue> &values, bool bAppendUnseenLimits);

    // Number of distinct keys read from the file.
    long lNumKeys() const { return lNumKeys_; }
    // Full path of the configuration file read by the last LoadCFG.
    const std::string &szCfgPath() const { return szCfgPath_; }

private:
    struct NoCase {
        bool operator()(const std::string &a, const std::string &b) const;
    };
    bool bFind(const std::string &szKey, std::string &szValue) const;

    std::map<std::string, std::string, NoCase> colCfg_;
    long lNumKeys_ = 0;
    std::string szCfgPath_;
};
