// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKorektyLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLinPomoc.h"
#include "uLog.h"
#include "ufmLinieLst.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using AppLog::vynValue;

namespace {

// A bevelled bold label of the panel.
QLabel *etykieta(QWidget *panel, QGridLayout *siatka, const char *nazwa, const QString &tekst, int wiersz, int kolumna)
{
    auto *l = new QLabel(tekst, panel);
    l->setObjectName(QLatin1String(nazwa));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    siatka->addWidget(l, wiersz, kolumna);
    return l;
}

// The row of document `klucz` in the register view MI_DEW. The key goes through toInt, so " 95 "
// is looked up as "95", while an empty, non-numeric, zero or negative key reads nothing and gives
// an empty record. Callers can therefore pass on a foreign key that was not found.
TvynRecord wierszDokumentu(const QString &klucz)
{
    TvynRecord r;
    if (TvynView *dew = AppIF->Views.Val(IDX("MI_DEW")); dew && klucz.trimmed().toInt() > 0)
        dew->SelectRecordPk(&r, QString::number(klucz.trimmed().toInt()), true);
    return r;
}

QString zSpacja(const TvynRecord &r, const char *kolumna)
{
    return QLatin1Char(' ') + vynValue(&r, QLatin1String(kolumna));
}

}   // namespace

TfmKorektyLst::TfmKorektyLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const char *opis)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    // This is the private zbuduj of the base list. The derived constructors call their own zbuduj
    // afterwards, so paInfo and its labels already exist when they hide the panel or rename it.
    zbuduj(opis);
}

TfmKorektyLst::TfmKorektyLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, const char *opis)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj(opis);
}

TfmKorektyLst::~TfmKorektyLst() = default;

// Builds what does not depend on the data; the value labels stay blank until AfterCreate. The
// panel is placed only when paMain has a box layout. If paFilters is not in that layout, indexOf
// gives -1 and insertWidget appends the panel at the end.
void TfmKorektyLst::zbuduj(const char *opis)
{
    cxgrMain->show();
    sbDodaj->hide();
    sbKlonuj->hide();
    if (const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
        obrazki && obrazki->contains(44))
        sbEdytuj->setIcon(obrazki->icon(44));

    paInfo = new QWidget(paMain);
    paInfo->setObjectName(QStringLiteral("paInfo"));
    auto *siatka = new QGridLayout(paInfo);
    siatka->setContentsMargins(6, 2, 6, 2);
    siatka->setSpacing(2);
    const QString zDnia = QStringLiteral("z dnia");
    etykieta(paInfo, siatka, "laOpisDew", QString::fromUtf8(opis), 0, 0);
    laDew = etykieta(paInfo, siatka, "laDew", QStringLiteral(" "), 0, 1);
    etykieta(paInfo, siatka, "laZDnia", zDnia, 0, 2);
    laDew_Data_Wystawienia = etykieta(paInfo, siatka, "laDew_Data_Wystawienia", QStringLiteral(" "), 0, 3);
    etykieta(paInfo, siatka, "laOpisDew_Pierwotny", QStringLiteral("Dokument pierwotny "), 1, 0);
    laDew_Pierwotny = etykieta(paInfo, siatka, "laDew_Pierwotny", QStringLiteral(" "), 1, 1);
    etykieta(paInfo, siatka, "laZDnia2", zDnia, 1, 2);
    laDew_Pierwotny_Data_Wystawienia =
        etykieta(paInfo, siatka, "laDew_Pierwotny_Data_Wystawienia", QStringLiteral(" "), 1, 3);
    etykieta(paInfo, siatka, "laOpisKnt", QStringLiteral("Dostawca "), 2, 0);
    laKnt = etykieta(paInfo, siatka, "laKnt", QStringLiteral(" "), 2, 1);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 1);
    // Under the title and the buttons, above the grid.
    if (auto *glowny = qobject_cast<QBoxLayout *>(paMain->layout()))
        glowny->insertWidget(glowny->indexOf(paFilters), paInfo);
}

// Fills the panel through two lookups, then runs the base's creation. With "_@FK_VALUE" "120" and
// a corrected document 95, laDew shows the KOD of 120 and laDew_Pierwotny that of 95. The return
// list sets its title and row condition before it calls this, so both are in place when the base's
// creation runs.
void TfmKorektyLst::AfterCreate()
{
    const QString klucz = parametr(QStringLiteral("_@FK_VALUE"));
    const TvynRecord korekta = wierszDokumentu(klucz);
    laDew->setText(zSpacja(korekta, "KOD"));
    laDew_Data_Wystawienia->setText(zSpacja(korekta, "DATA_WYSTAWIENIA"));
    laKnt->setText(zSpacja(korekta, "KNT_KOD"));
    // The register view does not carry the corrected document: the header's table does.
    QString korygowany;
    if (TvynTable *dew = AppIF->Tables.Val(IDX("MI_DEW")); dew && klucz.trimmed().toInt() > 0)
        dew->SelectFieldPk(korygowany, QStringLiteral("FK_DEW_KORYGOWANY_"), QString::number(klucz.trimmed().toInt()));
    // `korygowany` stays empty when the table is not there or the key is not positive; the record
    // is then empty too and both labels fall back to the single space.
    const TvynRecord pierwotny = wierszDokumentu(korygowany);
    laDew_Pierwotny->setText(zSpacja(pierwotny, "KOD"));
    laDew_Pierwotny_Data_Wystawienia->setText(zSpacja(pierwotny, "DATA_WYSTAWIENIA"));
    TxfmListaZalezna::AfterCreate();
    sbDodaj->hide();
    sbKlonuj->hide();
}

// ---- returns ----

TfmPbfKorLst::TfmPbfKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmKorektyLst(logIndex, sqlIndex, params, owner, "Korekta przyjęcia ")
{
    zbuduj();
}

TfmPbfKorLst::TfmPbfKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmKorektyLst(std::move(params), std::move(objects), owner, "Korekta przyjęcia ")
{
    zbuduj();
}

TfmPbfKorLst::~TfmPbfKorLst() = default;

void TfmPbfKorLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPbfKorLst"));
    DodajKolumny(*this,
                 {
                     {"ID", 20, false, false},
                     {"LP", 70},
                     {"PRD_KOD", 150},
                     {"PRD_NAZWA", 200},
                     {"PRD_OPIS", 300, false},
                     {"JM_BAZOWA_KOD", 40},
                     {"ILOSC_WYDANA", 70, true, true, "cxerIlosc"},
                     {"ILOSC", 70, true, true, "cxerIlosc"},
                     {"CENA_ZAKUPU", 70, true, true, "cxerKwota"},
                     {"SVT_KOD", 40, false},
                     {"NUMERY_PARTII", 150},
                 });
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    lin::sumyLinii(tvMain, "LP", {"ILOSC"});
    // Hidden, not deleted: the base's AfterCreate still writes to the labels inside.
    paInfo->hide();
}

void TfmPbfKorLst::AfterCreate()
{
    // Has to stand before the base's creation. Potwierdz rests on it as well: a return whose lines
    // are all cleared to 0 shows no row and so counts as empty, while one line with 0.5 is enough
    // to pass.
    rdMain->Conditions.insert(
        {QStringLiteral("ILOSC"),
         TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    TfmKorektyLst::AfterCreate();
}

// The local maps stand in for a null argument, so the logic gets valid pointers either way, but
// what it writes there is lost when the method returns. emplace leaves a caller's FK_DEW or FK_PRD
// as it is; the product lookup runs even then, since the argument is evaluated first. Without a
// logic object the result is 0.
int TfmPbfKorLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa &w = values ? *values : wlasneWartosci;
    TAppMapa &p = params ? *params : wlasneParametry;
    const int id = BiezaceId();
    w.emplace(QStringLiteral("FK_DEW"), parametr(QStringLiteral("_@FK_VALUE")));
    w.emplace(QStringLiteral("FK_PRD"), lin::produktLiniiPrzyjecia(id));
    return LogicObject ? LogicObject->Edytuj(id, &p, &w, this) : 0;
}

bool TfmPbfKorLst::Potwierdz()
{
    if (SaRekordy())
        return true;
    AppIF->Kom(QStringLiteral("Nie można zatwierdzić pustego zwrotu."), vynKmn::kmnInformacja);
    return false;
}

// ---- purchase corrections ----

TfmPbfZakKorLst::TfmPbfZakKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmKorektyLst(logIndex, sqlIndex, params, owner, "Korekta faktury ")
{
    zbuduj();
}

TfmPbfZakKorLst::TfmPbfZakKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmKorektyLst(std::move(params), std::move(objects), owner, "Korekta faktury ")
{
    zbuduj();
}

TfmPbfZakKorLst::~TfmPbfZakKorLst() = default;

// This list sets no ILOSC condition, so it does not filter out lines with quantity 0, and it
// inherits AfterCreate, EdytujRekord and Potwierdz. It has no LP column and sets no sort keys or
// totals.
void TfmPbfZakKorLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPbfZakKorLst"));
    // A second pointer to the same panel, not a second widget. The new object name replaces
    // "paInfo", so a search by the old name no longer finds the panel here.
    paInfor = paInfo;
    paInfor->setObjectName(QStringLiteral("paInfor"));
    DodajKolumny(*this,
                 {
                     {"PRD_KOD", 150},
                     {"PRD_NAZWA", 200},
                     {"PRD_OPIS", 300, false},
                     {"JM_BAZOWA_KOD", 40, false},
                     {"ILOSC", 70, false, true, "cxerIlosc"},
                     {"JM_KOD", 40},
                     {"ILOSC_JM", 70, true, true, "cxerIlosc"},
                     {"CENA_ZAKUPU", 70, true, true, "cxerKwota"},
                     {"CENA_ZAKUPU_JM", 70, true, true, "cxerKwota"},
                     {"RABAT", 60, true, true, "cxerKwota"},
                     {"RD_SVT_KOD", 40},
                     {"RD__WN_WALUTA", 70, true, true, "cxerKwota"},
                     {"RD__WV", 70, true, true, "cxerKwota"},
                     {"RD__WB", 70, true, true, "cxerKwota"},
                 });
}
