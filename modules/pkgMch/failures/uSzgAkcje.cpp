// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSzgAkcje.h"

#include "EditItem.h"
#include "GridControl.h"
#include "RepositoryDelegate.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uMchRejestracja.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uxfmListaBazowa.h"

#include <QToolButton>
#include <memory>

namespace szg {

namespace {

// LogSrw's operation that makes an order from a failure report.
constexpr int kZlecenieZeZgloszenia = 0;

// The status pictures of a report by value: new, accepted, cancelled.
const std::pair<int, const char *> kStatusy[] = {{0, "Nowe"}, {1, "Przyjęte"}, {2, "Anulowane"}};
// Gives the failure-report lists their shared columns, display editors, order button and printing.
// A list form calls UlozListe once while it is being built; that adds the columns, applies the
// repository and connects the buttons, whose clicks then work on the list's current row. The
// repository is a single object shared by the lists.
constexpr int kObrazyStatusow[] = {30, 74, 73};

const std::vector<mch::TKolumna> kKolumnyWspolne = {
    {"ID", 60, false, false},
    {"NUMER", 70},
    {"DATA", 130},
    {"STATUS", 90, true, true, "imSzgStatus"},
    {"DATA_ZATRZYMANIA", 160},
    {"PRIORYTET", 70},
    {"PRC_KOD", 100},
    {"PRC_IMIE_NAZWISKO", 150, false},
    {"MSZ_KOD", 100},
    {"MSZ_NAZWA", 180},
    {"MSZ_PRIORYTET", 110},
    {"MSZ_NUMER_INW", 100, false},
    {"OPIS", 250},
    {"DZL_OPIS", 200},
    {"DZL_KOD", 100, false},
};
// Appended behind the common columns for the register only: 15 common and 6 more make 21.
const std::vector<mch::TKolumna> kKolumnyRejestru = {
    {"SRW_NUMER", 80}, {"SRW_STATUS", 100, true, true, "imSrwStatus"}, {"SAW_NAZWA", 150}, {"PAW_NAZWA", 150},
    {"LMS_KOD", 100},  {"NUMER_ZLECENIA_PRODUKCYJNEGO", 150, false},
};

}   // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for every list that uses it.
const vyn::widgets::EditRepository &Repozytorium()
{
    static const std::unique_ptr<vyn::widgets::EditRepository> r = [] {
        std::unique_ptr<vyn::widgets::EditRepository> wlasne = mch::RepozytoriumListy();
        const vyn::widgets::EditItemPtr status =
            wlasne->createItem(QStringLiteral("imSzgStatus"), vyn::widgets::EditKind::ImageComboBox);
        status->changeProperties([](vyn::widgets::EditProperties &p) {
            // The index pairs the two arrays, so they must keep the same length and order: i = 1
            // gives value 1, "Przyjęte" and picture 74.
            for (std::size_t i = 0; i < std::size(kStatusy); ++i)
                p.choices.push_back({kStatusy[i].first, QString::fromUtf8(kStatusy[i].second), kObrazyStatusow[i]});
        });
        status->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
        return wlasne;
    }();
    return *r;
}

int Zlecenie(TxfmListaBazowa &lista, bool odswiezAwarie)
{
    const int id = lista.BiezaceId();
    TLog *zlecenia = AppIF ? AppIF->Logs.Val(IDX("MI_SRW")) : nullptr;
    if (id < 1 || !zlecenia)
        return 0;
    // A result of 0 or less is handed back before any refresh, so the list is reloaded only after
    // an order was made.
    TAppMapa parametry;
    const int wynik = zlecenia->Operacja(kZlecenieZeZgloszenia, &parametry, &lista, id, nullptr);
    if (wynik <= 0)
        return wynik;
    lista.Refresh(0);
    if (odswiezAwarie && IF) {
        TvynParametry p;
        IF->Exe(QStringLiteral("REFRESH_AWARIE"), &p);
    }
    return wynik;
}

void Drukuj(TxfmListaBazowa &lista)
{
    const int id = lista.BiezaceId();
    if (id < 1)
        return;
    TAppMapa parametry;
    // The print is looked up by name among the module's prints; when none matches, nothing is
    // printed. The leading :: is needed because szg::Drukuj hides the global function of that
    // name.
    for (const TOpisWydruku &w : MchWydruki())
        if (qstrcmp(w.wydruk, "PI_SZGPRN") == 0)
            ::Drukuj(w, id, &lista, &parametry);
}

}   // namespace szg

namespace szg {

std::vector<mch::TKolumna> Kolumny(bool rejestr)
{
    // A copy, so that appending the register's columns leaves the shared list unchanged for the
    // next caller.
    std::vector<mch::TKolumna> kolumny = kKolumnyWspolne;
    if (rejestr)
        kolumny.insert(kolumny.end(), kKolumnyRejestru.begin(), kKolumnyRejestru.end());
    return kolumny;
}

QToolButton *UlozListe(TxfmListaBazowa &lista, const char *nazwa, const std::vector<mch::TKolumna> &kolumny,
                       bool odswiezAwarie)
{
    lista.setObjectName(QLatin1String(nazwa));
    lista.cxgrMain->show();
    mch::DodajKolumny(lista, kolumny);
    // The STATUS column added above names its editor "imSzgStatus", which this repository
    // supplies.
    vyn::widgets::applyRepository(*lista.tvMain, Repozytorium());
    lista.sbDrukuj->show();
    QToolButton *zlecenie =
        mch::PrzyciskiZaDrukiem(lista, {{"sbZlecenie", "Zlecenie", "Utwórz zlecenie", true}}).front();
    // The list is captured by reference but is also the connection's context object, so Qt drops
    // the connection when the list is destroyed. The flag is copied because the click comes after
    // this function has returned.
    QObject::connect(zlecenie, &QToolButton::clicked, &lista,
                     [&lista, odswiezAwarie] { Zlecenie(lista, odswiezAwarie); });
    QObject::connect(lista.sbDrukuj, &QToolButton::clicked, &lista, [&lista] { Drukuj(lista); });
    return zlecenie;
}

}   // namespace szg
