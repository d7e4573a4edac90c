// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmAbnLst.h"

#include "uSalSloty.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uLog.h"
#include "uSalListy.h"
#include "uxfmKolumny.h"

#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lays out the subscription list in stages: both constructors end in zbuduj, which adds the
// columns, the issue button and two empty tab pages, and RamkiZalezne then ties those pages to
// their dependent lists, so the pages must exist by that time. The button hands the current row's
// id to the logic object and reloads the list only on a positive result.
QWidget *abnStrona(QTabWidget *pc, const char *nazwa, const QString &tytul)
{
    auto *s = new QWidget(pc);
    s->setObjectName(QLatin1String(nazwa));
    (new QVBoxLayout(s))->setContentsMargins(0, 0, 0, 0);
    pc->addTab(s, tytul);
    return s;
}

// The list's own captions, over the view's descriptions.
const struct
{
    // Read through QLatin1String, so it has to stay plain ASCII.
    const char *pole;
    // UTF-8 text: BeforeShow decodes it with fromUtf8, as Latin-1 would split a letter such as "ś"
    // into two wrong characters.
    const char *podpis;
} kPodpisy[] = {{"KOD_ABONAMENTU", "kod abonamentu"}, {"NAZWA_ABONAMENTU", "Nazwa abonamentu"},
                {"SYGNATURA", "Sygnatura"},           {"KOD_USLUGI", "Kod usługi"},
                {"NAZWA_USLUGI", "Nazwa usługi"},     {"CZESTOTLIWOSC", "Częstotliwość"},
                {"ILOSC_OKRESOW", "Ilość okresów"},   {"SPOZOB_ZAPLATY", "Sposób zapłaty"},
                {"TERMIN_ZAPLATY", "Termin zapłaty"}, {"UWAGI", "Uwagi"}};

}   // namespace

TfmAbnLst::TfmAbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmAbnLst::TfmAbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmAbnLst::~TfmAbnLst() = default;

void TfmAbnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmAbnLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD_ABONAMENTU", 110},
                  {"NAZWA_ABONAMENTU", 200},
                  {"SYGNATURA", 70},
                  {"KOD_USLUGI", 100},
                  {"NAZWA_USLUGI", 180},
                  {"CZESTOTLIWOSC", 150},
                  {"ILOSC_OKRESOW", 80},
                  {"SPOZOB_ZAPLATY", 100},
                  {"TERMIN_ZAPLATY", 80},
                  {"UWAGI", 200}});
    StopkaListy(*tvMain, "KOD_ABONAMENTU");
    sbDokumentyDlaAbonamentu = PrzyciskTekstowyNaPoczatku(*this, "sbDokumentyDlaAbonamentu", "Wystaw dokumenty",
                                                          "Wystaw dokumenty dla abonamentu");
    connect(sbDokumentyDlaAbonamentu, &QToolButton::clicked, this, [this] { sbDokumentyDlaAbonamentuClick(); });
    tsKnt = abnStrona(pcDetails, "tsKnt", QStringLiteral("Kontrahenci"));
    tsDkm = abnStrona(pcDetails, "tsDkm", QStringLiteral("Dokumenty"));
    pcDetails->setCurrentWidget(tsKnt);
}

void TfmAbnLst::AfterCreate()
{
    // The title is put in before the base call, so that it is in place when the base class runs.
    sal::UzupelnijKlucze(*this, {{"_@TITLE", QStringLiteral(" · ABONAMENTY · ")}});
    TxfmLista::AfterCreate();
}

void TfmAbnLst::BeforeShow()
{
    // The base goes first: the captions set below then replace whatever it gave these columns.
    TxfmLista::BeforeShow();
    for (const auto &p : kPodpisy)
        tvMain->setColumnCaption(ZnajdzKolumne(QLatin1String(p.pole)), QString::fromUtf8(p.podpis));
}

void TfmAbnLst::RamkiZalezne()
{
    // Both pages hang on the same key column, FK_ABN; each is paired with its own table identifier
    // and title.
    RejestrujZakladki(
        "FK_ABN",
        {{tsKnt, IDX("MI_ABN2KNT"), " · KONTRAHENCI · "}, {tsDkm, IDX("MI_DEWABN"), " · WYSTAWIONE DOKUMENTY · "}});
}

void TfmAbnLst::sbDokumentyDlaAbonamentuClick()
{
    const int id = BiezaceId();
    // Without a row that has a positive id there is nothing to issue for, and the logic is not
    // called.
    if (id < 1)
        return;
    TAppMapa parametry;
    TAppMapa wynik;
    // Zero or a negative result leaves the grid alone; a result of 3 for the row 12 calls
    // Refresh(12).
    if (TLog::OperacjaObiektu(IDX("MI_ABN"), sloty::abn::kWystawDokumenty, &parametry, this, id, &wynik) > 0)
        Refresh(id);
}
