#pragma once
// The product, category, insulation and packaging lists of the cold-room
// calculation: loaded once from the catalogue at start-up, kept in memory,
// with a current entry each; entries added while the program runs last
// until it ends. Names are held translated into the current language.
//
// Every row of the tables is loaded (no fixed row count); the limits below
// only bound the entries a user may add.
#include "app/coldroom/calc/RoomRecords.h"
#include "app/core/State.h"

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
namespace ui {
class Grid;
class XArray;
} // namespace ui

// stPro, the current product of the cold-room calculation, is the
// program's shared state (State.h).

class CPro {
public:
    static CPro &instance();
    static constexpr int kMax = 250;
    // Rewrites every product's translated name, then loads the list ordered
    // by category and translated name.
    void vLoadPro();
    void vSetPtr(int16_t iCodCate, const std::string &szName);
    void vLoasStPro();
    std::string szGetDesPro() const;
    // "" when the name may be added; the list-full or already-defined text
    // otherwise. The name is turned to upper case in place.
    std::string szChkPro(std::string &szName) const;
    void vAddPro();
    // Grid of the products of the current category of CCat: the name in the
    // array's column 0 (the second column, 1, stays empty).
    void vLoadProGrd(ui::Grid *grd, ui::XArray &arr);
    int count() const { return static_cast<int>(items_.size()); }
    int current() const { return cur_; }
    const ST_PRO &item(int i) const { return items_.at(static_cast<size_t>(i)); }
    void vClear();

private:
    std::vector<ST_PRO> items_;
    int cur_ = 0;
};

class CCat {
public:
    static CCat &instance();
    static constexpr int kMax = 30;
    struct Entry {
        int16_t iCodCate = 0;
        std::string szDesCat;
    };
    void vLoadCat();
    // Makes current the category of the code (none found: the end, whose
    // name is "").
    void vSetPtr(int16_t iCodCate);
    int16_t iGetCodCat() const;
    std::string szGetDesCat() const;
    // Adds "  5 - Name" items (the code right-aligned in 3 characters) and
    // selects the first.
    void vLoadCatCbo(QComboBox *cmb);
    int count() const { return static_cast<int>(items_.size()); }
    const Entry &item(int i) const { return items_.at(static_cast<size_t>(i)); }
    void vClear();

private:
    std::vector<Entry> items_;
    int cur_ = 0;
};

// Insulations (flCondut: conductivity, W/(m·°C)) and packagings (flCondut:
// specific heat, kJ/(kg·°C)) share their form.
class CIso {
public:
    static CIso &instance();
    static constexpr int kMax = 50;
    struct Entry {
        std::string szDes;
        double flCondut = 0;
    };
    void vLoadIso();
    // The current position; a position outside the list makes no entry
    // current (its name reads "" and its value 0).
    void iSetPtr(int16_t iPos) { cur_ = iPos; }
    std::string szGetDesIso() const;
    double flGetCondut() const;
    std::string szChkIso(std::string &szName) const;
    void vAddIso(const std::string &szName, double flCondut);
    // Grid of the insulations: name in column 0, conductivity in the units
    // in use in column 1; the grid moves to iRow when the list has it.
    void vLoadIsoGrd(ui::Grid *grd, ui::XArray &arr, int16_t iRow);
    int count() const { return static_cast<int>(items_.size()); }
    const Entry &item(int i) const { return items_.at(static_cast<size_t>(i)); }
    void vClear();

private:
    std::vector<Entry> items_;
    int cur_ = 0;
};

class CImb {
public:
    static CImb &instance();
    static constexpr int kMax = 50;
    using Entry = CIso::Entry;
    void vLoadImb();
    std::string szChkImb(std::string &szName) const;
    void vAddImb(const std::string &szName, double flSpecHeat);
    // Grid of the packagings: name in column 0, specific heat in the units in
    // use in column 1; the grid moves to lRow when the list has it.
    void vLoadImbGrd(ui::Grid *grd, ui::XArray &arr, int32_t lRow);
    int count() const { return static_cast<int>(items_.size()); }
    const Entry &item(int i) const { return items_.at(static_cast<size_t>(i)); }
    int current() const { return cur_; }
    void vClear();

private:
    std::vector<Entry> items_;
    int cur_ = 0;
};
