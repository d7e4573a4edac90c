// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDfnLst.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uStlListy.h"
#include "uStlSloty.h"
#include "uvynDbTech.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Presents dunning documents in a grid with their positions in a tab below, and hands approval and
// printing to the logic object as slot operations. zbuduj rearranges the base list's buttons and
// makes an empty tab page, which RamkiZalezne later fills with the positions list tied to the
// current row. Each showing also runs a check of the statutory interest periods, and kFlaga in the
// login's values keeps its message from being repeated.
const QString kFlaga = QStringLiteral("ODSETKI_USTAWOWE_KOMUNIKAT");

// The first days no statutory period covers between two periods: the day after a period's end and
// the day before the next period's start; empty when the periods leave no gap.
std::pair<QString, QString> lukaOdsetek(TvynTable *tabela)
{
    TvynRecordSet wiersze;
    const QString nazwa = tabela->getName();
    // Finds the earliest period P after whose end a day is uncovered while some later period
    // exists. With periods 01-01 to 03-31 and 04-05 to 06-30, OD is 04-01 and DO_ is 04-04, the
    // day before the next start. If the second began on 04-01, the NOT EXISTS part would reject P.
    // The last period never counts, as nothing starts after it.
    const QString sql =
        QStringLiteral("SELECT FIRST 1 DATEADD(1 DAY TO P.DATA_DO) AS OD, (SELECT MIN(N.DATA_OD) FROM %1 N WHERE "
                       "N.DATA_OD > P.DATA_DO) - 1 AS DO_ FROM %1 P WHERE EXISTS (SELECT 1 FROM %1 N WHERE N.DATA_OD "
                       "> DATEADD(1 DAY TO P.DATA_DO)) AND NOT EXISTS (SELECT 1 FROM %1 N WHERE N.DATA_OD <= "
                       "DATEADD(1 DAY TO P.DATA_DO) AND N.DATA_DO > P.DATA_DO) ORDER BY P.DATA_DO")
            .arg(nazwa);
    // A missing back-end, a failed query and an empty result all give an empty pair, which the
    // caller reads as no gap.
    if (!tabela->getDbT() || tabela->getDbT()->SelRecordSet(sql, &wiersze, false) < 0 || wiersze.empty())
        return {};
    const TvynRecord &w = wiersze.front();
    const auto data = [&w](const char *pole) {
        QDateTime czas;
        const QString t = AppLog::vynValue(&w, QLatin1String(pole)).trimmed();
        // A value that can't be parsed as a date and time is shown as the text received.
        return vyn::rtl::TryStrToDateTime(t, czas) ? vyn::rtl::DateToStr(czas.date()) : t;
    };
    return {data("OD"), data("DO_")};
}

}   // namespace

TfmDfnLst::TfmDfnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDfnLst::TfmDfnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDfnLst::~TfmDfnLst() = default;

void TfmDfnLst::zbuduj()
{
    stl::UstawListe(*this, "fmDfnLst",
                    {{"ID", 20, false, false},
                     {"KOD", 100},
                     {"SERIA", 60, false},
                     {"DATA_WYSTAWIENIA", 80},
                     {"KNT_KOD", 150, false},
                     {"RD_KWOTA", 80, true, true, "cxerKwota"},
                     {"RD_KWOTA_WPLAT", 80, false, true, "cxerKwota"},
                     {"SL_STOPA", 80},
                     {"RD_KWOTA_ODSETKI", 70, true, true, "cxerKwota"},
                     {"DO_ZAPLATY", 70, true, true, "cxerKwota"},
                     {"WLT_KOD", 30},
                     {"MIN_ZWLOKA", 40, true, true, "cxerIloscCalkowita"},
                     {"MIN_KWOTA", 70, true, true, "cxerKwota"},
                     {"STATUS", 100, true, true, stl::kStatus},
                     {"UWAGI", 200, false}},
                    "KOD", {}, "DATA_WYSTAWIENIA");
    // Approving and printing act on the one current record, so several rows can't be selected.
    tvMain->setMultiSelect(false);

    auto *przyciski = qobject_cast<QBoxLayout *>(paButtons->layout());
    const auto podpisz = [](QToolButton *b, const char *tytul, const char *podpowiedz) {
        b->setText(QString::fromUtf8(tytul));
        b->setToolTip(QString::fromUtf8(podpowiedz));
    };
    podpisz(sbDodaj, "Wezw.do zapł.", "Generuj wezwanie do zapłaty");
    podpisz(sbEdytuj, "Edytuj", "Edytuj dokument");
    podpisz(sbUsun, "Usuń", "Usuń dokument");
    // Drops the links from the button to this list made by the base. Otherwise a click would also
    // run the base's handling beside the new one; the same is done for sbDrukuj below.
    sbDodaj->disconnect(this);
    connect(sbDodaj, &QToolButton::clicked, this, [this] { sbDodajRodzaj("PON"); });
    sbNota = vyn::views::przycisk(paButtons, przyciski, {"sbNota", "Nota ods.", "Generuj notę odsetkową", true});
    sbZatwierdz = vyn::views::przycisk(paButtons, przyciski, {"sbZatwierdz", "Zatwierdź", "Zatwierdź dokument", true});
    if (przyciski) {
        // Each button is placed by the current position of its neighbour, so the order of the
        // calls matters: sbDrukuj goes after sbZatwierdz, which must already stand after sbUsun.
        przyciski->insertWidget(przyciski->indexOf(sbDodaj) + 1, sbNota);
        przyciski->insertWidget(przyciski->indexOf(sbUsun) + 1, sbZatwierdz);
        przyciski->insertWidget(przyciski->indexOf(sbZatwierdz) + 1, sbDrukuj);
    }
    connect(sbNota, &QToolButton::clicked, this, [this] { sbDodajRodzaj("NOT"); });
    connect(sbZatwierdz, &QToolButton::clicked, this, [this] { sbZatwierdzClick(); });
    sbDrukuj->disconnect(this);
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    sbDrukuj->show();
    sbKlonuj->hide();

    // Only the page and its layout are made here; the list inside it comes from RamkiZalezne.
    tsPozycje = new QWidget(pcDetails);
    tsPozycje->setObjectName(QStringLiteral("tsPozycje"));
    (new QVBoxLayout(tsPozycje))->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(pcDetails->count(), tsPozycje, QStringLiteral("Pozycje dokumentu"));
}

void TfmDfnLst::AfterCreate()
{
    stl::TytulListy(*this, " · LISTA DOKUMENTÓW WINDYKACYJNYCH · ");
    TxfmLista::AfterCreate();
}

void TfmDfnLst::RamkiZalezne()
{
    // The tab register is created once and kept if this method runs again.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_DFPZAL");
    // Without a frame registered for MI_DFPZAL the tab stays empty and the rest of the list works
    // on.
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DFN")}};
    auto *lista =
        qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, IDX("MI_DFP"), IDX("MI_DFP"), &parametry, tsPozycje));
    // Ties the positions to the ID of the current document in dsMain. A frame that is not a
    // TxfmListaZalezna comes out of the cast as null and is not registered.
    if (lista)
        Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetails, tsPozycje), QStringLiteral("ID"));
}

void TfmDfnLst::OnShow()
{
    TxfmLista::OnShow();
    SprawdzOdsetkiUstawowe();
}

void TfmDfnLst::sbDodajRodzaj(const char *rodzaj)
{
    // The kind travels as FK_DKM in the new record's values, the field LogDfn later compares to
    // tell notes from reminders.
    TAppMapa wartosci{{QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QLatin1String(rodzaj)))}};
    AddRecord(&wartosci);
}

void TfmDfnLst::sbZatwierdzClick()
{
    if (!LogicObject || !rdMain || !rdMain->xSaRekordy())
        return;
    const int id = BiezaceId();
    TAppMapa params{{QStringLiteral("DFN_ID"), QString::number(id)}};
    // The document goes in DFN_ID because the approval slot ignores the id argument, hence the 0.
    LogicObject->Operacja(sloty::dfn::kZatwierdzDokument, &params, this, 0, nullptr);
    // The refresh doesn't depend on the result, so a refused approval also brings the row up to
    // date.
    Refresh(id);
}

void TfmDfnLst::sbDrukujClick()
{
    if (!LogicObject)
        return;
    TAppMapa params;
    // Unlike approval, printing goes on without a current record and then passes -1 as the id.
    const int id = rdMain && rdMain->xSaRekordy() ? BiezaceId() : -1;
    LogicObject->Operacja(sloty::dfn::kDrukujDfn, &params, this, id, nullptr);
}

void TfmDfnLst::SprawdzOdsetkiUstawowe()
{
    if (!AppData || !AppIF || vyn::rtl::StrToIntDef(AppData->Val(mapy::kWartosci, kFlaga), 0) != 0)
        return;
    TvynTable *stopy = AppIF->Tables.Val(IDX("MI_OUS"));
    if (!stopy)
        return;
    QString dni;
    // Gives the days from today to the end of the last period: 0 when it ends today, 10 when ten
    // days remain. An empty table counts as ending yesterday and gives -1, so it falls under the
    // first message.
    stopy->SelectFieldWhere(dni, QStringLiteral("COALESCE( MAX( DATA_DO ), CURRENT_DATE - 1 ) - CURRENT_DATE"),
                            QString());
    QString tekst;
    // Text that can't be read as a number also counts as -1. Gaps are looked for only when the
    // periods reach today, so one message at most is shown.
    if (vyn::rtl::StrToIntDef(dni.trimmed(), -1) < 0) {
        tekst = QStringLiteral("Nie zdefiniowano stopy procentowej odsetek ustawowych dla bieżącego okresu. Proszę "
                               "uzupełnić słownik Odsetki ustawowe w menu Kartoteki-> Finanse");
    } else if (const auto [od, do_] = lukaOdsetek(stopy); !od.isEmpty()) {
        tekst = QStringLiteral("Brak stopy odsetek ustawowych od %1 do %2; naliczono według ostatniej znanej stopy.")
                    .arg(od, do_);
    }
    if (tekst.isEmpty())
        return;
    AppIF->Kom(tekst, vynKmn::kmnInformacja, 0);
    // The flag is set only after a message. When nothing was found the check runs again at the
    // next showing.
    AppData->Wartosci()[kFlaga] = QStringLiteral("1");
}
