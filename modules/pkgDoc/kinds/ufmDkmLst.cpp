// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDkmLst.h"

#include "DataSetModel.h"
#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uDocListy.h"
#include "uLogCommon.h"
#include "uxfmKolumny.h"

#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Every group but goods in consignment (6) and those not in use.
const QString kGrupy = QStringLiteral("0,1,2,3,4,5,7,8,9,10,12,13");

// An image combo of the grid showing the texts of the values.
w::EditItemPtr opisy(const char *nazwa, std::initializer_list<std::pair<int, const char *>> wartosci)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    // The texts hold Polish letters and so go through fromUtf8; QLatin1String would garble them.
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.noImages = true;
        for (const auto &[wartosc, opis] : wartosci)
            p.choices.push_back({wartosc, QString::fromUtf8(opis), -1});
    });
    return e;
}

// Turns the code of a system kind into the text of its key, ready for a condition on ID.
QString kluczRodzaju(const char *kod)
{
    return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod)));
}

}   // namespace

TfmDkmLst::TfmDkmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDkmLst::TfmDkmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDkmLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDkmLst"));
    cxgrMain->show();
    // The last name in a row is that of a repository item and must match it letter for letter.
    // Three are added below; "imSystemowy" is not, so it has to come from the shared repository.
    DodajKolumny(*this,
                 {{"SYGNATURA", 70},
                  {"NAZWA", 250},
                  {"GRUPA", 120, true, true, "imDkmGrupa"},
                  {"KIERUNEK", 100, true, true, "imDkmKierunek"},
                  {"FORMAT", 120, false},
                  {"NUMERACJA", 90, true, true, "imDkmNumeracja"},
                  {"SERIA_DOMYSLNA", 80, false},
                  {"SYSTEMOWY", 70, true, true, "imSystemowy"}});
    w::EditRepository repozytorium;
    // The shared items are gathered in a local repository together with the three of this list,
    // which leaves the shared one unchanged.
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(opisy("imDkmGrupa",
                           {{0, "Magazynowy"},
                            {1, "Handlowy"},
                            {2, "Finansowy"},
                            {3, "Zamówienie"},
                            {4, "Produkcyjny"},
                            {5, "Rezerwacja"},
                            {6, "Asortyment powierzony"},
                            {7, "Windykacyjny"},
                            {8, "Transportowy"}}));
    repozytorium.add(opisy("imDkmKierunek", {{-1, "Rozchodowy"}, {1, "Przychodowy"}}));
    repozytorium.add(opisy("imDkmNumeracja", {{0, "Roczna"}, {1, "Miesięczna"}, {2, "Dzienna"}}));
    w::applyRepository(*tvMain, repozytorium);
    tvMain->setFooterSummaries({});
    doc::UkryjPrzyciski({sbDodaj, sbUsun}, {miDodajRekord, miUsunRekord});
    connect(tvMain, &w::GridTableView::focusedRowChanged, this, [this] { tvMainFocusedRecordChanged(); });
}

QString TfmDkmLst::pole(const char *nazwa) const
{
    const int r = tvMain->focusedRow();
    // Without a focused row, or on a row that carries no record, the answer is an empty string.
    if (r < 0 || !tvMain->isDataRow(r))
        return QString();
    // The row of the view is translated to the row of the data set first, as the two numberings
    // need not agree.
    return mdMain->value(tvMain->sourceRow(r), mdMain->fieldIndex(QLatin1String(nazwa))).toString();
}

// With no record in focus the first comparison already fails, so the answer is no.
// LogDkm::klonowalny tests the same three columns in the database when cloning starts; a change to
// one rule belongs in both.
bool TfmDkmLst::RekordKlonowalny() const
{
    return pole("GRUPA") == AppLog::kJeden && pole("TYLKO_AUTOMAT") == QLatin1String("0")
        && pole("KOD") != QLatin1String("PA");
}

void TfmDkmLst::tvMainFocusedRecordChanged()
{
    sbKlonuj->setEnabled(RekordKlonowalny());
}

void TfmDkmLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    // The value is trimmed, so a parameter made of blanks counts as empty in the tests below.
    const auto parametr = [this](const char *klucz, const char *domyslna = "") {
        return AppLog::vynValue(Params, QLatin1String(klucz), QLatin1String(domyslna)).trimmed();
    };
    // Only a missing key gets the default title; a title given by the caller stays, even an empty
    // one.
    if (!Params->count(QStringLiteral("_@TITLE")))
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · DOKUMENTY · "));
    // A user without this right sees just the kinds whose NIEOBROTOWY is 0.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WSZ"), QStringLiteral("UPRAWNIENIA_MODULY")))
        doc::Warunek(*this, QStringLiteral("NIEOBROTOWY"), woEqual, QStringLiteral("0"));
    QString grupy = parametr("GRUPA");
    // Kind "RO" is left out only together with the default groups. A caller that names groups, for
    // example "0,1", gets no such exclusion.
    if (grupy.isEmpty()) {
        grupy = kGrupy;
        doc::Warunek(*this, QStringLiteral("KOD"), woNotEqual, QStringLiteral("RO"), true);
    }
    doc::WarunekLiczbowy(*this, QStringLiteral("GRUPA"), grupy, true);
    const QString kierunek = parametr("KIERUNEK");
    // WarunekLiczbowy is called for its effect as well as its result: it adds the condition on the
    // direction, and the narrowing by ID follows only when that worked. Direction -1 then leaves
    // RW and WZ, direction 1 leaves PZ and PW, and another value adds no condition on ID.
    if (!kierunek.isEmpty() && doc::WarunekLiczbowy(*this, QStringLiteral("KIERUNEK"), kierunek, false)
        && parametr("MAGAZYN_CZESCI_UR", "0") == AppLog::kJeden) {
        if (kierunek == QLatin1String("-1"))
            doc::Warunek(*this, QStringLiteral("ID"), woIn, kluczRodzaju("RW") + u'\n' + kluczRodzaju("WZ"));
        else if (kierunek == AppLog::kJeden)
            doc::Warunek(*this, QStringLiteral("ID"), woIn, kluczRodzaju("PZ") + u'\n' + kluczRodzaju("PW"));
    }
    if (const QString korekta = parametr("KOREKTA"); !korekta.isEmpty())
        doc::WarunekLiczbowy(*this, QStringLiteral("KOREKTA"), korekta, false);
    if (const QString ceny = parametr("CENY_SPRZEDAZY"); !ceny.isEmpty())
        doc::WarunekLiczbowy(*this, QStringLiteral("CENY_SPRZEDAZY"), ceny, true);
    if (parametr("WYBOR", "0") == AppLog::kJeden)
        doc::Warunek(*this, QStringLiteral("TYLKO_AUTOMAT"), woEqual, QStringLiteral("0"));
    doc::EdycjaTylkoAdministratora(*this);
    // Called last, so the base class finds the title, the conditions and the limit on editing
    // already set.
    TxfmLista::AfterCreate();
}
