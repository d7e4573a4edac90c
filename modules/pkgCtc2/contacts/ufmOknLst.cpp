// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOknLst.h"

#include "GridCardView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uCrmPolecenia.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uvynSql.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

const QString kKontrahentListy = QStringLiteral("FK_KNT");
const QString kPrzyciskKontrahenta = QStringLiteral("LIST_BTN_VISIBLE");

// A dependent tab of the details panel: its page, the frame shown, the logic and SQL identifier,
// the title.
struct Zakladka
{
    QWidget *TfmOknLst::*strona;
    const char *ramka, *logika, *tytul;
};

constexpr Zakladka kZakladki[] = {
    {&TfmOknLst::tsAkt, "MI_AKT2OKN", "MI_AKT", " · HISTORIA AKTYWNOŚCI Z OSOBĄ KONTAKTOWĄ · "},
    {&TfmOknLst::tsKalendarz, "MI_KLNZAL", "MI_KLN", " · KALENDARZ · "},
};

int identyfikator(const char *nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QLatin1String(nazwa)) : 0;
}

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

// The card's rows: field, caption, a caption row.
constexpr struct
{
    const char *pole, *podpis;
    bool naglowek;
} kKartaOsoby[] = {
    {"NAZWISKO", "Nazwisko", true},      {"IMIE", "Imię", true},
    {"STANOWISKO", "Stanowisko", false}, {"TELEFON_DOMYSLNY", "Telefon", false},
    {"EMAIL_DOMYSLNY", "E-mail", false},
};

}   // namespace

void KartyOsobKontaktowych(TxfmListaBazowa &lista)
{
    namespace w = vyn::widgets;
    lista.cvCard->beginUpdate();
    for (const auto &k : kKartaOsoby) {
        w::GridCardRow r;
        r.name = QStringLiteral("cvCard") + QLatin1String(k.pole);
        r.field = QLatin1String(k.pole);
        r.caption = QString::fromUtf8(k.podpis);
        r.kind = k.naglowek ? w::CardRowKind::Caption : w::CardRowKind::Data;
        lista.cvCard->addRow(r);
    }
    lista.cvCard->endUpdate();
    const int poziom = lista.cxgrMain->levelIndex(QStringLiteral("lvCard"));
    lista.cxgrMain->setLevelCaption(poziom, QStringLiteral("Karta"));
    lista.cxgrMain->setLevelVisible(poziom, true);
    // The level tabs let the user switch between the table and the cards.
    lista.cxgrMain->setTabsVisible(true);
}

TfmOknLst::TfmOknLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOknLst::TfmOknLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmOknLst::~TfmOknLst() = default;

void TfmOknLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOknLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KNT_KOD", 150},
                  {"KNT_NAZWA", 200, false},
                  {"IMIE", 80},
                  {"NAZWISKO", 100},
                  {"STANOWISKO", 100},
                  {"TELEFON_DOMYSLNY", 100},
                  {"EMAIL_DOMYSLNY", 100, true, true, "erAdresEmail"},
                  {"ODPOWIEDZIALNY_ZA", 100, false},
                  {"KOMUNIKATOR_DOMYSLNY", 100},
                  {"PRZETW_DANYCH_OSOBOWYCH", 100, false, false},
                  {"UPOWAZN_DO_ODBIOR_FAKT", 100, false, false},
                  {"UWAGI", 200, false},
                  {"KATEGORIA", 100}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    tvMain->setMultiSelect(true);
    StopkaListy(*tvMain, "KNT_KOD");
    KartyOsobKontaktowych(*this);
    tsAkt = StronaSzczegolow(pcDetails, 0, "tsAkt", "Aktywność");
    tsKalendarz = StronaSzczegolow(pcDetails, 1, "tsKalendarz", "Kalendarz");
    pcDetails->setCurrentIndex(0);
    // Inserted after "Drukuj" in reverse, so that "Aktywność" comes first.
    sbDodajZdarzenie =
        PrzyciskZaPoleceniem(*this, sbDrukuj, "sbDodajZdarzenie", "Zdarzenie", "Dodaj zdarzenie do kalendarza");
    sbAktywnosc =
        PrzyciskZaPoleceniem(*this, sbDrukuj, "sbAktywnosc", "Aktywność", "Zarejestruj aktywność z osobą kontaktową");
    connect(sbDodajZdarzenie, &QToolButton::clicked, this, [this] { sbDodajZdarzenieClick(); });
    connect(sbAktywnosc, &QToolButton::clicked, this, [this] { sbAktywnoscClick(); });
}

void TfmOknLst::AfterCreate()
{
    const QString kontrahent = parametr(kKontrahentListy, QStringLiteral("0"));
    if (kontrahent != u"0")
        WarunekStaly(*this, kKontrahentListy, vynSqlGlobal::woEqual, kontrahent);
    if (parametr(QStringLiteral("POKAZ_NIEAKTYWNYCH")) != u"1")
        WarunekStaly(*this, QStringLiteral("KNT_NIEAKTYWNY"), vynSqlGlobal::woEqual, QStringLiteral("0"));
    const bool kalendarz = prawo("UPR_CRM_KLN"), aktywnosci = prawo("UPR_CRM_AKT");
    pcDetails->setTabVisible(pcDetails->indexOf(tsKalendarz), kalendarz);
    pcDetails->setTabVisible(pcDetails->indexOf(tsAkt), aktywnosci);
    sbDodajZdarzenie->setVisible(kalendarz);
    sbAktywnosc->setVisible(aktywnosci);
    if (parametr(QStringLiteral("_@TITLE")).trimmed().isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA OSÓB KONTAKTOWYCH · "));
    TxfmLista::AfterCreate();
}

void TfmOknLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    for (const Zakladka &z : kZakladki) {
        QWidget *s = this->*z.strona;
        const int indeks = LogCommon::GetTabIndex(pcDetails, s);
        // The activities' tab is built whether shown or not; the calendar's only when shown.
        if (s == tsKalendarz && !pcDetails->isTabVisible(indeks))
            continue;
        const int logika = identyfikator(z.logika);
        Zakladki->RejestrujRamke(dsMain.get(), identyfikator(z.ramka), logika, logika,
                                 {{QStringLiteral("_@TITLE"), QString::fromUtf8(z.tytul)},
                                  {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_OKN")}},
                                 s, indeks, QStringLiteral("ID"));
    }
}

int TfmOknLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne, wlasneParametry;
    TAppMapa *w = values ? values : &wlasne;
    TAppMapa *p = params ? params : &wlasneParametry;
    (*p)[kPrzyciskKontrahenta] = QStringLiteral("TRUE");
    if (const QString kontrahent = parametr(kKontrahentListy); !kontrahent.isEmpty())
        (*w)[kKontrahentListy] = kontrahent;
    return LogicObject ? LogicObject->Dodaj(p, w, this) : 0;
}

int TfmOknLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne, wlasneParametry;
    TAppMapa *p = params ? params : &wlasneParametry;
    (*p)[kPrzyciskKontrahenta] = QStringLiteral("TRUE");
    return LogicObject ? LogicObject->Edytuj(rdMain->xIdRekordu(), p, values ? values : &wlasne, this) : 0;
}

int TfmOknLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne, wlasneParametry;
    TAppMapa *p = params ? params : &wlasneParametry;
    (*p)[kPrzyciskKontrahenta] = QStringLiteral("TRUE");
    return LogicObject ? LogicObject->Klonuj(rdMain->xIdRekordu(), p, values ? values : &wlasne, this) : 0;
}

void TfmOknLst::sbDodajZdarzenieClick()
{
    crm_polecenia::DodajZdarzenie(*this, "FK_KLN_OKN");
}

void TfmOknLst::sbAktywnoscClick()
{
    crm_polecenia::DodajAktywnosc(*this, "FK_OKN");
}
