// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrtZalLst.h"

#include "Figures.h"
#include "Convert.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "LookupSource.h"
#include "Regional.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynEdycjaKomorek.h"
#include "uvynTable.h"
#include "uPrtPolecenia.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

// Edits the batches of one receipt line directly in the grid cells. The line's key, in the
// parameter _@FK_VALUE, leads to the document and its warehouse, which fill the location lookup,
// and to the product, which decides whether the expiry column is shown. New rows and changed cells
// are saved through LogicObject, and the list is refreshed with the key it returns. In correction
// mode editing is switched off and the column PRT_ILOSC_MAX appears. AfterCreate relies on the
// query and lookup made by zbuduj, and DodajRekord on the product stored by BeforeShow.
const QString kKorekta = QStringLiteral("KOREKTA_WYDANIA");
const QString kProdukt = QStringLiteral("FK_PRD");
const QString kTerminPrtZalLst = QStringLiteral("TERMIN_WAZNOSCI");
const QString kWydana = QStringLiteral("PRT_ILOSC_MAX");
const char *const kLokalizacja = "lcbLokalizacja";

// A column of a record read by key; the default when the record has none.
QString polePrtZalLst(const char *identyfikator, const QString &klucz, const QString &kolumna, const QString &domyslna)
{
    TvynView *t = AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
    QString wartosc;
    // A missing table, a failed read and an empty value all end in the default. The lookups
    // chained in AfterCreate thus carry on with "0" when a step finds nothing.
    if (!t || t->SelectFieldPk(wartosc, kolumna, klucz) < 1 || wartosc.isEmpty())
        return domyslna;
    return wartosc;
}

}   // namespace

TfmPrtZalLst::TfmPrtZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrtZalLst::TfmPrtZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrtZalLst::~TfmPrtZalLst() = default;

void TfmPrtZalLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrtZalLst"));
    cxgrMain->show();
    // The location column names its editor by kLokalizacja, which must match the name of the edit
    // item created below. PRT_ILOSC_MAX starts hidden and BeforeShow decides about it.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"NUMER_PARTII", 150, true, true, "erFrTextEdit"},
                  {"PRT_ILOSC", 90, true, true, "cxerIlosc"},
                  {"TERMIN_WAZNOSCI", 90, true, true, "erFrData"},
                  {"MATERIAL_POWIERZONY", 80, false, true, "erFrCheckBox"},
                  {"FK_PRT_LKL", 120, true, true, kLokalizacja},
                  {"PRT_ILOSC_MAX", 90, false, false, "cxerIlosc"},
                  {"PRT_NUMER_PARTII_DOSTAWCY", 150, true, true, "erFrTextEdit"}});
    tvMain->setCellSelect(true);
    StopkaListy(*tvMain, "NUMER_PARTII", {"PRT_ILOSC"}, {false, true, true});
    // Rows are changed in their cells here, so the buttons for editing and cloning a record are
    // hidden.
    sbEdytuj->hide();
    sbKlonuj->hide();

    // The locations of the warehouse behind the location column.
    auto zrodlo = std::make_unique<vyn::rtl::DataSource>();
    // The query has no SQL yet, because the warehouse is not known until AfterCreate. The raw
    // pointer is kept for that, while the source it is built on passes to m_lokalizacje.
    iqLokalizacje = new vyn::fb::FbQuery(zrodlo.get());
    iqLokalizacje->setObjectName(QStringLiteral("iqLokalizacje"));
    if (AppDM && AppDM->itr1)
        iqLokalizacje->setTransaction(*AppDM->itr1);
    zrodlo->setDataSet(iqLokalizacje);
    auto lokalizacja = std::make_shared<w::EditItem>(QLatin1String(kLokalizacja), w::EditKind::LookupComboBox);
    lokalizacja->changeProperties([](w::EditProperties &p) {
        p.keyFields = {QStringLiteral("ID")};
        p.listColumns = {{QStringLiteral("KOD"), QStringLiteral("Lokalizacja"), 120}};
    });
    // The move leaves zrodlo empty, so the data set has to be attached before this line.
    m_lokalizacje = std::make_shared<w::LookupSource>(std::move(zrodlo), QStringLiteral("ID"));
    lokalizacja->setLookup(m_lokalizacje);
    // Only the listed fields can be edited. Each change goes to ZapiszKomorke, whose result tells
    // whether the value was saved.
    vyn::views::EdycjaKomorek(
        *this,
        {QStringLiteral("NUMER_PARTII"), QStringLiteral("PRT_ILOSC"), kTerminPrtZalLst,
         QStringLiteral("MATERIAL_POWIERZONY"), QStringLiteral("FK_PRT_LKL"),
         QStringLiteral("PRT_NUMER_PARTII_DOSTAWCY")},
        [this](int wiersz, const QString &p, const QVariant &v) { return ZapiszKomorke(wiersz, p, v); }, {lokalizacja});

    laIloscCalkowita = new QLabel(paFilters);
    laIloscCalkowita->setObjectName(QStringLiteral("laIloscCalkowita"));
    paFilters->show();
    laFilter->setText(QStringLiteral("Ilość całkowita"));
    static_cast<QBoxLayout *>(paFilters->layout())->addWidget(laIloscCalkowita);
}

bool TfmPrtZalLst::korekta() const
{
    // The mode is read from the parameters on each call, so the opener must have set it before
    // AfterCreate runs.
    return parametr(kKorekta, QStringLiteral("0")) == AppLog::kJeden;
}

void TfmPrtZalLst::AfterCreate()
{
    // A title given by the opener is kept; this one is used when there is none.
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA PARTII · "));
    if (korekta())
        SetParam(QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden);
    // The warehouse is reached in two steps, from the receipt line to its document and from the
    // document to FK_MGZ.
    const QString dokument =
        polePrtZalLst("MI_PBF", parametr(QStringLiteral("_@FK_VALUE")), QStringLiteral("FK_DEW"), QStringLiteral("0"));
    const QString magazyn = polePrtZalLst("MI_DEW", dokument, QStringLiteral("FK_MGZ"), QStringLiteral("0"));
    iqLokalizacje->close();
    // The key passes through StrToIntDef, so only a whole number is joined to the SQL text. An
    // unknown warehouse becomes FK_LKL_MGZ = 0.
    iqLokalizacje->setSql(QStringLiteral("SELECT * FROM LOKALIZACJE WHERE FK_LKL_MGZ = ")
                          + QString::number(vyn::rtl::StrToIntDef(magazyn, 0)));
    // The lookup is reset after the SQL changes, so that it does not go on offering rows read for
    // an earlier query.
    m_lokalizacje->reset();
    SetParam(QStringLiteral("_@IMMEDIATE_POST"), AppLog::kJeden);
    laIloscCalkowita->setText(vyn::rtl::formatFigure(
        vyn::rtl::Figure::Quantity, AppLog::vynStrToDouble(parametr(QStringLiteral("__ILOSC_CALKOWITA")), 0)));
    TxfmListaZalezna::AfterCreate();
}

void TfmPrtZalLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    const QString produkt =
        polePrtZalLst("MI_PBF", parametr(QStringLiteral("_@FK_VALUE")), kProdukt, QStringLiteral("0"));
    // DodajRekord takes the product of a new batch from this parameter.
    SetParam(kProdukt, produkt);
    const int termin = ZnajdzKolumne(kTerminPrtZalLst);
    // The expiry column is shown when the product's flag is anything but "0"; a product that
    // cannot be read hides it.
    tvMain->setColumnVisible(
        termin, polePrtZalLst("MI_PRD", produkt, kTerminPrtZalLst, QStringLiteral("0")) != QLatin1String("0"));
    const int wydana = ZnajdzKolumne(kWydana);
    // Both settings follow the correction mode, so outside it the column is hidden and not offered
    // for customizing either.
    tvMain->setColumnVisible(wydana, korekta());
    tvMain->setColumnCustomizable(wydana, korekta());
}

void TfmPrtZalLst::zatwierdzEdycje()
{
    // Taking the focus away is what ends an open cell edit. The grid itself is skipped, since then
    // no editor holds the focus.
    if (QWidget *edytor = tvMain->focusWidget(); edytor && edytor != tvMain)
        edytor->clearFocus();
}

void TfmPrtZalLst::BeforeDestroy()
{
    // An open edit is finished first, while the list and its logic object are still there to save
    // it.
    zatwierdzEdycje();
    TxfmListaZalezna::BeforeDestroy();
}

int TfmPrtZalLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // An edit still open is finished before the add, because the refresh after it reloads the
    // rows.
    zatwierdzEdycje();
    TAppMapa lokalne;
    // The line and product keys set below overwrite any the caller passed, as a new batch belongs
    // to this list's line. LogPrt::Dodaj reads both to propose the quantity and quality flag.
    TAppMapa *w = values ? values : &lokalne;
    (*w)[QStringLiteral("FK_PRT_PBF")] = parametr(QStringLiteral("_@FK_VALUE"));
    (*w)[QStringLiteral("RD_FK_PRT_PRD")] = parametr(kProdukt);
    const int wynik = LogicObject ? LogicObject->Dodaj(params, w, this) : 0;
    // The new key goes to Refresh; a result of 0 or less leaves the list as it was.
    if (wynik > 0)
        Refresh(wynik);
    return wynik;
}

bool TfmPrtZalLst::ZapiszKomorke(int wiersz, const QString &kolumna, const QVariant &wartosc)
{
    // The correction mode is checked here too, so the refusal does not depend on the grid's
    // editing switch alone.
    if (korekta() || !LogicObject || !mdMain)
        return false;
    const int idKolumny = mdMain->fieldIndex(QStringLiteral("ID"));
    const QString id = idKolumny < 0 ? QString() : mdMain->value(wiersz, idKolumny).toString();
    // A row without a positive key has no record to update, and a missing ID column ends here as
    // well through the empty text.
    if (vyn::rtl::StrToIntDef(id, 0) <= 0)
        return false;
    const bool data = kolumna == kTerminPrtZalLst;
    // An emptied cell is sent as the marker "_@NULL" and not as empty text. Expiry dates go
    // through DateToStr, the other fields through VarToStr.
    QString tekst = vyn::rtl::VarIsNull(wartosc) || wartosc.toString().isEmpty()
        ? QStringLiteral("_@NULL")
        : (data ? vyn::rtl::DateToStr(wartosc.toDate()) : vyn::rtl::VarToStr(wartosc));
    TAppMapa wartosci{{kolumna, tekst}};
    QString blad;
    const int wynik = LogicObject->Zapisz(true, id, blad, &wartosci, true, true);
    // On failure the list is not refreshed, and false tells the grid that the value was not taken.
    if (wynik <= 0)
        return false;
    Refresh(wynik);
    return true;
}

int TfmPrtZalLst::ExecCmd(const QString &, TAppMapa *)
{
    return NieznanePolecenie();
}
