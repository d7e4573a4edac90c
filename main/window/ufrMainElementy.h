// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu, navigation bar and openers as data: each item with its caption, tag,
// parent and the rule that decides, when the window is first shown, whether the user sees it; the
// per-tag and per-command opening requests of the dispatcher; the openers with their own handlers.

#include <span>

namespace tarvo::glowne {

enum class Regula {
    FormaPokazany,   // keeps the form's visibility: shown
    FormaUkryty,     // keeps the form's visibility: hidden
    Zawsze,
    Nigdy,
    Prawo,                   // right a
    ObaPrawa,                // rights a and b
    JednoZPraw,              // right a or b
    DowolnyUzytkownik,       // the empty right
    DowolnyIOpakowania,      // the empty right, and the configuration's OPAKOWANIA is "1"
    Vyn,                     // VYN user
    Administrator,           // ADMINISTRATOR 1
    AdministratorLubPrawa,   // ADMINISTRATOR 1, or right a, or right b
    NazwaProgramu,           // PROGRAM_NAME equals a
    KopiaJednego,            // item a or item b is shown
    KopiaINieB,              // item a is shown and item b is hidden
    PrawoLubKopia,           // right a, or item b or item c is shown
};

struct Warunek
{
    Regula regula;
    const char *a = nullptr;
    const char *b = nullptr;
    const char *c = nullptr;
};

// Copy rules read other items: they are evaluated after every other rule.
constexpr bool JestKopia(Regula r)
{
    return r == Regula::KopiaJednego || r == Regula::KopiaINieB || r == Regula::PrawoLubKopia;
}

// A main-menu item; rodzic null for a top-level menu. Items with children are submenus.
struct ElementMenu
{
    const char *nazwa;
    const char *tytul;
    int tag;
    const char *rodzic;
    Warunek warunek;
};

// A navigation-bar group (grupa true) followed by its items. The items' order is stored data
// (favourites keep item positions): only append.
struct ElementPaska
{
    const char *nazwa;
    const char *tytul;
    int tag;
    bool grupa;
    Warunek warunek;
};

std::span<const ElementMenu> ElementyMenu();
std::span<const ElementPaska> ElementyPaska();

// A navigation item and the database view its list reads: not offered while the view is pending.
struct WidokPozycji
{
    const char *pozycja;
    const char *widok;
};
std::span<const WidokPozycji> WidokiPozycji();
// Groups that start collapsed.
std::span<const char *const> GrupyZwiniete();

// An opening request. identyfikator null: the tag itself. logika and sql: null "same as the
// identifier", "=" -2, "-1"/"-3"/"0" those numbers, "Tag" the item's tag, otherwise an identifier
// name. parametry: null no map, "" an empty map, otherwise "KEY" (value "1") or "KEY=value"
// entries separated by "|".
struct Zadanie
{
    const char *identyfikator;
    const char *logika;
    const char *sql;
    const char *parametry;
};

struct PolecenieRamki
{
    int tag;
    Zadanie zadanie;
};

// Tags 1..999 with their own arguments (the others open identifier = logic = SQL = tag), then the
// commands from 1001 up that open a frame.
std::span<const PolecenieRamki> ParametryTagow();
std::span<const PolecenieRamki> PoleceniaRamek();

// Navigation and menu items served by an opener of their own.
struct Otwieracz
{
    const char *komponent;
    Zadanie zadanie;
};
std::span<const Otwieracz> Otwieracze();

// Menu items that open the list whose identifier is their tag, with no parameters.
std::span<const char *const> ListyMenu();

// The skins of the menu "Motywy", by caption.
std::span<const char *const> Motywy();

// Menu items that run a command of the dispatcher.
struct PolecenieMenu
{
    const char *komponent;
    int polecenie;
};
std::span<const PolecenieMenu> PoleceniaMenu();

// The build information published under "_@BUILD_INFO".
struct WpisBudowy
{
    const char *klucz;
    const char *wartosc;
};
std::span<const WpisBudowy> InformacjeBudowy();
extern const char *const CopyrightZuno;

}   // namespace tarvo::glowne
