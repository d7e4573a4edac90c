// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSmgWdLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uStnKomorki.h"
#include "uWdWspolne.h"
#include "uvynDbControls2.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

using namespace vynSqlGlobal;

const QString kCzescWd = QStringLiteral("CZESC");
const QString kLokalizujWd = QStringLiteral("FMSMGWD_LOCATE");
const QString kDomyslneFiltryWd = QStringLiteral("_@DEFAULT_FILTERS");

}   // namespace

TfmSmgWdLst::TfmSmgWdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSmgWdLst::TfmSmgWdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSmgWdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSmgWdLst"));
    cxgrMain->show();
    const char *ilosc = "cxerIlosc";
    const char *kwota = "cxerKwota";
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD", 150},
                  {"NAZWA", 200},
                  {"NAZWA_FISKALNA", 150, false},
                  {"OPIS", 200, false},
                  {"JM_SYMBOL", 50},
                  {"SVT_KOD", 50, false},
                  {"KOD_KRESKOWY", 110},
                  {"ILOSC", 80, true, true, ilosc},
                  {"ILOSC_REZ", 80, false, true, ilosc},
                  {"ILOSC_ZABLOKOWANA", 80, false, true, ilosc},
                  {"ILOSC_CALKOWITA", 80, false, true, ilosc},
                  {"STAN_STATUS", 110, true, true, "erStanyStatus"},
                  {"ILOSC_ZAMOWIONA", 80, false, true, ilosc},
                  {"CEN_CENA_WALUTA", 80, true, true, kwota},
                  {"CEN_CENA_WALUTA_BRUTTO", 80, true, true, kwota},
                  {"MARZA_STATUS", 40, true, true, "imSmgWdMarza"},
                  {"CEN_CENA_AKTUALIZOWANA", 40, false, true, "imSmgWdAktualizowana"},
                  {"GRUPA_MAGAZYNOWA", 100},
                  {"TYP", 90, true, true, "imSmgWdTyp"},
                  {"CECHY_STATUS", 40, false, true, "imSmgWdCechy"},
                  {"KONTROLUJ_STAN", 40, true, true, "imSmgWdStanowy"},
                  {"MARZA_BIEZACA", 70, false, true, kwota},
                  {"BAZOWA_CENA_ZAKUPU", 80, false, true, "cxerCena_Zakupu"},
                  {"MARZA_MINIMALNA", 70, false, true, kwota},
                  {"STAN_MINIMALNY", 70, false, true, ilosc},
                  {"VYN_KOLOR", 50},
                  {"STAN_MAKSYMALNY", 70, true, true, ilosc},
                  {"KOD_U_ODBIORCY", 100, false},
                  {"NAZWA_U_ODBIORCY", 150, false}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD", {}, {true, false});
    whs::zastosujEdytory(*tvMain,
                         {whs::obrazki("imSmgWdMarza",
                                       {{0, QString(), -1},
                                        {1, QStringLiteral("Poniżej minimalnej"), 45},
                                        {2, QStringLiteral("Marża ujemna"), 46}},
                                       true),
                          whs::obrazki("imSmgWdAktualizowana", {{0, QString(), 71}, {1, QString(), 72}}, true),
                          whs::obrazki("imSmgWdTyp",
                                       {{0, QStringLiteral("Surowiec"), 38},
                                        {1, QStringLiteral("Produkt"), 48},
                                        {2, QStringLiteral("Usługa"), 49}},
                                       false),
                          whs::obrazki("imSmgWdCechy",
                                       {{0, QStringLiteral("Nie dotyczy"), -1},
                                        {1, QStringLiteral("Grupa cech"), 58},
                                        {2, QStringLiteral("Cecha"), 58}},
                                       true),
                          whs::obrazki("imSmgWdStanowy", {{0, QString(), 50}, {1, QString(), -1}}, true)});
    whs::ustawWyglad(*tvMain, {QStringLiteral("ILOSC_CALKOWITA"), QStringLiteral("ILOSC")},
                     whs::regulaBrakow(QStringLiteral("STAN_MINIMALNY")));
    zbudujFiltry();
}

void TfmSmgWdLst::zbudujFiltry()
{
    laFilter->hide();
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    int pozycja = filtry->indexOf(laFilter) + 1;
    const auto przelacznik = [&](const char *nazwa, const char *tytul, const char *podpowiedz) {
        auto *b = new QToolButton(paFilters);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(QString::fromUtf8(tytul));
        b->setToolTip(QString::fromUtf8(podpowiedz));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setMinimumWidth(130);
        filtry->insertWidget(pozycja++, b);
        connect(b, &QToolButton::clicked, this, [this] { btStanyZeroweClick(); });
        return b;
    };
    btAsortymentNaStanie =
        przelacznik("btAsortymentNaStanie", "Asortyment na stanie", "Pokazuje asortyment dostępny na magazynie");
    btStanyZerowe =
        przelacznik("btStanyZerowe", "Cały asortyment", "Pokazuje cały asortyment, również niedostępny na magazynie");
    filtry->insertSpacing(pozycja++, 5);
    btAsortymentHandlowy = przelacznik("btAsortymentHandlowy", "Asortyment handlowy",
                                       "Pokazuje tylko asortyment oznaczony jako handlowy (oferowany do sprzedaży)");
    btAsortymentNiehandlowy = przelacznik("btAsortymentNiehandlowy", "Handlowy i niehandlowy",
                                          "Pokazuje cały asortyment, również nieoferowany do sprzedaży");
    for (auto [a, b] :
         {std::pair{btAsortymentNaStanie, btStanyZerowe}, std::pair{btAsortymentHandlowy, btAsortymentNiehandlowy}}) {
        auto *grupa = new QButtonGroup(this);
        grupa->addButton(a);
        grupa->addButton(b);
    }
    btAsortymentNaStanie->setChecked(true);
    btAsortymentNiehandlowy->setChecked(true);
    filtry->insertSpacing(pozycja++, 10);
    ckTylkoDlaOdbiorcy = new QCheckBox(QStringLiteral("Tylko asortyment przeznaczony dla odbiorcy..."), paFilters);
    ckTylkoDlaOdbiorcy->setObjectName(QStringLiteral("ckTylkoDlaOdbiorcy"));
    ckTylkoDlaOdbiorcy->hide();
    filtry->insertWidget(pozycja, ckTylkoDlaOdbiorcy);
    connect(ckTylkoDlaOdbiorcy, &QCheckBox::toggled, this, [this] { ckTylkoDlaOdbiorcyPropertiesEditValueChanged(); });
    paFilters->show();
}

bool TfmSmgWdLst::czesci() const
{
    return AppLog::vynValue(Params, QStringLiteral("MAGAZYN_CZESCI_UR"), wd::kZero) == wd::kJeden;
}

void TfmSmgWdLst::oznaczCzesc(TAppMapa *mapa) const
{
    if (czesci() && mapa)
        (*mapa)[kCzescWd] = wd::kJeden;
}

// ---- lifecycle ----

void TfmSmgWdLst::AfterCreate()
{
    const auto calkowity = [this](const char *klucz) { return AppLog::vynIntValue(Params, QLatin1String(klucz), 0); };
    // 1. The sale-flag group, unless every product is for sale.
    if (AppLog::Ustawienia(QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ")) == 1) {
        btAsortymentHandlowy->hide();
        btAsortymentNiehandlowy->hide();
    } else if (calkowity("FMSMGWDLST::ASORTYMENT_HANDLOWY") == 1) {
        btAsortymentHandlowy->setChecked(true);
    } else {
        btAsortymentNiehandlowy->setChecked(true);
    }
    // 2.-5.
    SetParam(QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_GPRUZ"));
    if (wd::zapamietane(wd::kStanyZerowe) == wd::kJeden || calkowity("STANY_ZEROWE") == 1)
        btStanyZerowe->setChecked(true);
    else
        btAsortymentNaStanie->setChecked(true);
    SetParam(kDomyslneFiltryWd, wd::kJeden);
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · STANY MAGAZYNOWE · "));
    SetParam(QStringLiteral("_@LOCATE"), wd::zapamietane(kLokalizujWd));
    // 6. The fixed conditions.
    if (calkowity("BEZ_PRODUKTOW") == 1)
        wd::staly(*this, QStringLiteral("TYP"), wd::kJeden, woNotEqual);
    wd::kluczeMagazynuICennika(*this);
    wd::staly(*this, QStringLiteral("FK_MGZ"), AppLog::vynValue(Params, QStringLiteral("FK_MGZ")));
    wd::staly(*this, QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"), wd::kZero);
    if (calkowity("POKAZ_CECHY") == 1)
        wd::staly(*this, QStringLiteral("CECHY_STATUS"), wd::kJeden, woNotEqual);
    else
        wd::staly(*this, QStringLiteral("PRD_POZIOM_CECHY"), wd::kZero);
    wd::staly(*this, wd::kFkCnn, wd::cennik(*this));
    if (!AppLog::vynValue(Params, QStringLiteral("OPAKOWANIE")).isEmpty())
        wd::staly(*this, QStringLiteral("OPAKOWANIE"), wd::kJeden);
    if (czesci())
        wd::staly(*this, QStringLiteral("TYP"), QStringLiteral("4"));
    // 7. The recipient box, ticked where the recipient has products of his own (or takes only
    // those): for any other the ticked box would show an empty list.
    const int odbiorca = calkowity("ID_KNT_ODBIORCA");
    {
        const QSignalBlocker cisza(ckTylkoDlaOdbiorcy);
        ckTylkoDlaOdbiorcy->setChecked(LogCommon::WlasnyAsortymentOdbiorcy(odbiorca));
    }
    ckTylkoDlaOdbiorcy->setVisible(odbiorca >= 1);
    if (odbiorca >= 1) {
        TvynRecord kontrahent;
        if (TvynTable *kontrahenci = vyn::views::Tabela(IDX("MI_KNT")))
            kontrahenci->SelectRecordPk(&kontrahent, QString::number(odbiorca), true);
        ckTylkoDlaOdbiorcy->setText(QStringLiteral("Tylko asortyment przeznaczony dla odbiorcy ( ")
                                    + kontrahent[QStringLiteral("KOD")].trimmed() + QStringLiteral(" ) "));
    }
    // 8.
    TxfmLista::AfterCreate();
}

void TfmSmgWdLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // The view is known from here on (not yet in AfterCreate); the first count comes later, queued.
    if (View && View->getName() == u"V_SMG_WYDANIE")
        WidokLiczby = QStringLiteral("V_SMG_WYDANIE_LICZBA");   // the footer's count without stock and prices
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QStringLiteral("UPRAWNIENIA_MODULY")))
        for (const char *pole :
             {"CEN_CENA_WALUTA", "CEN_CENA_WALUTA_BRUTTO", "CEN_CENA_AKTUALIZOWANA", "MARZA_BIEZACA", "MARZA_STATUS"})
            HideColumn(QLatin1String(pole));
    FiltrPodobienstwa(*this, AppLog::vynValue(Params, QStringLiteral("LIKE_FILTER")), {"KOD", "KOD_KRESKOWY", "NAZWA"});
}

void TfmSmgWdLst::BeforeDestroy()
{
    TxfmLista::BeforeDestroy();
    wd::zapamietaj(kLokalizujWd, QString::number(BiezaceId()));
    wd::zapamietaj(wd::kStanyZerowe, btStanyZerowe->isChecked() ? wd::kJeden : wd::kZero);
    if (Params)
        Params->erase(kDomyslneFiltryWd);
}

// ---- refreshing ----

void TfmSmgWdLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (btAsortymentNaStanie->isChecked())
        wd::biezacy(*this, QStringLiteral("BRAK_NA_STANIE"), wd::kZero);
    if (btAsortymentHandlowy->isChecked())
        wd::biezacy(*this, QStringLiteral("DO_SPRZEDAZY"), wd::kJeden);
    const int odbiorca = AppLog::vynIntValue(Params, QStringLiteral("ID_KNT_ODBIORCA"), 0);
    if (ckTylkoDlaOdbiorcy->isChecked() && odbiorca > 0) {
        wd::biezacy(*this, QStringLiteral("ID_KNT"), QString::number(odbiorca));
        wd::biezacy(*this, QStringLiteral("WIDOCZNY_DLA_ODBIORCY"), wd::kJeden);
    } else {
        wd::biezacy(*this, QStringLiteral("ID_KNT"),
                    QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))));
    }
}

void TfmSmgWdLst::RejestrujKontrolkiWarunkowe()
{
    WhereControls = std::make_unique<TvynDbWhereControls2>(TvynDbWhereControlMap2{}, View);
}

void TfmSmgWdLst::RefreshRecord(int, TAppMapa *)
{
    TAppMapa klucze{{QStringLiteral("FK_MGZ"), AppLog::vynValue(Params, QStringLiteral("FK_MGZ"))},
                    {wd::kFkCnn, AppLog::vynValue(Params, wd::kFkCnn)}};
    TxfmLista::RefreshRecord(0, &klucze);
}

// ---- record operations ----

int TfmSmgWdLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    oznaczCzesc(values);
    return LogicObject ? LogicObject->Dodaj(params, values, this) : 0;
}

int TfmSmgWdLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    oznaczCzesc(values);
    return LogicObject ? LogicObject->Klonuj(BiezaceId(), params, values, this) : 0;
}

int TfmSmgWdLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    oznaczCzesc(params);
    return LogicObject ? LogicObject->Edytuj(BiezaceId(), params, values, this) : 0;
}

int TfmSmgWdLst::UsunRekord(int id, TAppMapa *params)
{
    oznaczCzesc(params);
    return LogicObject ? LogicObject->UsunRekord(QString::number(id), params) : 0;
}

// ---- handlers ----

void TfmSmgWdLst::btStanyZeroweClick()
{
    Refresh(0);
}

void TfmSmgWdLst::ckTylkoDlaOdbiorcyPropertiesEditValueChanged()
{
    Refresh(0);
}
