// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrwDzlLst.h"

#include "EditItem.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uMchEdycjaKomorek.h"
#include "uvynTable.h"
#include "uSdzAkcje.h"

namespace {

// Shows an order's activities with buttons for the instruction, the card and the assignment of
// employees, and extends the base list's adding and deleting. Both constructors go through zbuduj
// for the footer sum and the buttons. AfterCreate adds the ticking of GLOWNE when the opening
// parameters ask for it, and a tick goes through zapiszGlowne to the table and then to a queued
// reload.
const QString kGlowne = QStringLiteral("GLOWNE");

constexpr TKolumnaListy kKolumnySrwDzlLst[] = {
    {"DZL_OPIS", 300},       {"GLOWNE", 60, true, "cxerBool"},
    {"CZAS_PLANOWANY", 100}, {"PRACOWNICY_PRZYDZIELENI", 200},
    {"DZL_KOD", 100, false},
};

}   // namespace

const TOpisListy kOpisSrwDzlLst = {"fmSrwDzlLst", kKolumnySrwDzlLst, pbEdytuj | pbKlonuj, false, "DZL_OPIS"};

TfmSrwDzlLst::TfmSrwDzlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaZalezna(kOpisSrwDzlLst, logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSrwDzlLst::TfmSrwDzlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaZalezna(kOpisSrwDzlLst, std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSrwDzlLst::zbuduj()
{
    tvMain->setFooterSummary(
        {QStringLiteral("tvMainCZAS_PLANOWANY"), vyn::widgets::SummaryKind::Sum, QString(), QString()});
    const auto przyciski = sdz::Przyciski(
        *this,
        {{{"btInstrukcja", "Instrukcja", "Instrukcja", true}, "help-contents", [this] { sdz::Instrukcja(*this); }},
         {{"sbUsunPrc", "Usuń przydział", "Usuń pracowników z zaznaczonych czynności", true},
          "list-remove",
          [this] { sdz::Pracownicy(*this, true); }},
         {{"sbPrzydzielPrc", "Przydziel", "Przypisz pracowników do zaznaczonych czynności", true},
          "list-add",
          [this] { sdz::Pracownicy(*this, false); }},
         {{"sbKartaCzynnosci", "Karta", "Pokaż kartę czynności", true},
          "document-properties",
          [this] { sdz::KartaCzynnosci(*this); }}},
        true);
    // The buttons are taken by position, so these indexes must follow the order of the entries
    // above; moving an entry means moving its index too.
    btInstrukcja = przyciski[0];
    sbUsunPrc = przyciski[1];
    sbPrzydzielPrc = przyciski[2];
    sbKartaCzynnosci = przyciski[3];
}

void TfmSrwDzlLst::AfterCreate()
{
    if (parametr(QStringLiteral("EDIT_FIELD_GLOWNY")) == u"1") {
        // The check column of this list ticks: 1 checked, 0 clear.
        auto zaznaczenie =
            std::make_shared<vyn::widgets::EditItem>(QStringLiteral("cxerBool"), vyn::widgets::EditKind::CheckBox);
        // The checked and unchecked values are the integers that zapiszGlowne binds to the
        // statement through toInt().
        zaznaczenie->changeProperties([](vyn::widgets::EditProperties &e) {
            e.valueChecked = 1;
            e.valueUnchecked = 0;
        });
        mch::EdycjaKomorek(*this, {kGlowne},
                           [this](int wiersz, const QString &, const QVariant &v) { return zapiszGlowne(wiersz, v); },
                           {zaznaczenie});
    }
    TfmMchListaZalezna::AfterCreate();
}

int TfmSrwDzlLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    bool liczba = false;
    const int awaria = parametr(QStringLiteral("ID_DZL_AWARIA")).toInt(&liczba);
    // The key is handed on when it is a positive integer and there is a map to take it: "15" is
    // passed, while an empty text, "0" or "abc" leaves params as it came.
    if (liczba && awaria > 0 && params)
        (*params)[QStringLiteral("ID_DZL_AWARIA")] = QString::number(awaria);
    return TfmMchListaZalezna::DodajRekord(values, params);
}

int TfmSrwDzlLst::UsunRekord(int id, TAppMapa *params)
{
    const int wynik = TfmMchListaZalezna::UsunRekord(id, params);
    // Runs after the base deletion whatever its result, so a declined deletion refreshes the parts
    // list too; a list that is not open is skipped.
    if (TxfmListaBazowa *czesci = AppIF ? AppIF->OpenLists.Val(IDX("MI_SCZ")) : nullptr)
        czesci->Refresh(0);
    return wynik;
}

bool TfmSrwDzlLst::zapiszGlowne(int wiersz, const QVariant &glowne)
{
    const int id = mch::WartoscWiersza(*this, wiersz, QStringLiteral("ID")).toInt();
    if (id <= 0 || !AppIF)
        return false;
    // The statement changes GLOWNE of the ticked row alone. The reload that follows covers the
    // whole list, so other rows are shown as stored too.
    if (mch::ZmienWiersz(AppIF->Tables.Val(IDX("MI_SRWDZL")),
                         QStringLiteral("UPDATE SERWIS_DZIALANIA SET GLOWNE = ? WHERE ID = ?"), {glowne.toInt(), id})
        < 1)
        return false;
    // After the grid has finished with the cell.
    QMetaObject::invokeMethod(
        this, [this] { Refresh(0); }, Qt::QueuedConnection);
    return true;
}

#include "moc_ufmSrwDzlLst.cpp"
