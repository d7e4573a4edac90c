// SPDX-License-Identifier: GPL-3.0-or-later
#include "uIstWspolne.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uxfmListaBazowa.h"

namespace ist {

namespace w = vyn::widgets;

namespace {

// Gives the plug-in's objects their shared rights, current date and list setup. The date comes
// from one replaceable function kept here, which Dzisiaj and UstawDzisiaj share. UstawKolumny and
// Stopka both configure the list's tvMain, the first its columns and editors, the second its
// summaries.
std::function<QDate()> &zegar()
{
    // A local static is constructed on the first call, so the function can be used during the
    // start-up of other units too.
    static std::function<QDate()> f;
    return f;
}

}   // namespace

TLog::TPrawa PrawaKodowCn()
{
    // The order is add, edit, delete; the first two share one right.
    return {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")};
}

QDate Dzisiaj()
{
    return zegar() ? zegar()() : QDate::currentDate();
}

void UstawDzisiaj(std::function<QDate()> funkcja)
{
    zegar() = std::move(funkcja);
}

void UstawKolumny(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                  TSlownikListy slownik)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    // A list without texts of its own uses the shared editors directly.
    if (!slownik.nazwa) {
        w::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
        return;
    }
    auto e = std::make_shared<w::EditItem>(QLatin1String(slownik.nazwa), w::EditKind::ImageComboBox);
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.noImages = true;
        // Each pair maps a stored number to its text: with {1, "Tak"} a cell holding 1 shows
        // "Tak".
        for (const auto &[wartosc, tekst] : slownik.wartosci)
            p.choices.push_back({wartosc, QString::fromUtf8(tekst), -1});
    });
    // The shared items are gathered in a local repository together with the list's own, so that
    // cxerMain() does not gain an entry with every list.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(std::move(e));
    w::applyRepository(*lista.tvMain, repozytorium);
}

void Stopka(TxfmListaBazowa &lista, std::initializer_list<TStopka> pozycje)
{
    std::vector<w::SummaryItem> s;
    // The column name is the view's name plus the field, so KOD becomes "tvMainKOD".
    for (const TStopka &p : pozycje)
        s.push_back({QStringLiteral("tvMain") + QLatin1String(p.pole),
                     p.suma ? w::SummaryKind::Sum : w::SummaryKind::Count, QString::fromUtf8(p.format), QString()});
    lista.tvMain->setFooterSummaries(s);
    lista.tvMain->setGroupSummaries(w::groupSummariesOf(s, {w::GroupSummaryPlace::GroupFooter}));
    lista.tvMain->setFooterVisible(true);
}

}   // namespace ist
