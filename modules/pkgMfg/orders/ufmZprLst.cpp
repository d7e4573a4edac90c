// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZprLst.h"

#include "GridTableView.h"
#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uOczekujaceSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"
#include "uxfmSumyListy.h"
#include "uxfrWydrukOtwieracz.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

const QString kCelPrzydzialu = QStringLiteral("DRAG_PRZYDZIELENIE_ZPR");
const QString kZrodloPracownikow = QStringLiteral("DRAG_PRZYDZIELENIE_PRC");
const QString kZrodloGrup = QStringLiteral("DRAG_PRZYDZIELENIE_AGR");

// The prints of the order's menu: what the current order (or the selection) is printed with.
struct TWydrukZpr
{
    const char *pozycja;
    const char *podpis;
    const char *wydruk;
    const char *dane;
    enum Tytul { tStaly, tPodpis, tKod, tPusty } tytul;
    const char *staly;                                 // the title of tStaly
    const char *poleFk;                                // _@FK_FIELD
    enum Wybor { wBrak, wGdyJest, wWymagany } wybor;   // the selection's keys passed
    bool kodKreskowy;                                  // WYMAGANY_KOD_KRESKOWY "1"
};

const TWydrukZpr kWydruki[] = {
    {"Zlecenieprodukcyjne1", "Zlecenie produkcyjne", "PI_ZPR", "MI_ZPR", TWydrukZpr::tStaly, "Zlecenie produkcyjne",
     nullptr, TWydrukZpr::wBrak, false},
    {"Listaprodukcyjnadlapracownikw1", "Lista produkcyjna dla pracowników", "PI_PRCPRD", "MI_ZPRPRC",
     TWydrukZpr::tPodpis, nullptr, "FK_ZPR", TWydrukZpr::wGdyJest, false},
    {"miEtykietySurowcow", "Etykiety surowców", "PI_PRD", "MI_ZSRPRD", TWydrukZpr::tKod, nullptr, "ZPR_ID",
     TWydrukZpr::wBrak, true},
    {"mniListasurowcwdlapracownikw1", "Zapotrzebowanie na surowce", "PI_ZSRPRC", "MI_ZSRPRC", TWydrukZpr::tPusty,
     nullptr, "ZPR_ID", TWydrukZpr::wWymagany, false},
    {"miDrukujKartyProduktow", "Karty produktów", "PI_KRTPRD", "MI_NMRSRJ", TWydrukZpr::tStaly, "Karta produktu",
     "FK_ZPR", TWydrukZpr::wBrak, false},
};

QString poleWidoku(TvynView *widok, const char *pole, const QString &klucz)
{
    QString w;
    if (widok && !klucz.isEmpty())
        widok->SelectFieldPk(w, QLatin1String(pole), klucz);
    return w;
}

}   // namespace

TfmZprLst::TfmZprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZprLst::TfmZprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZprLst::~TfmZprLst() = default;

void TfmZprLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmZprLst", mfg::pbDodaj | mfg::pbKlonuj, "DATA_WYSTAWIENIA"},
                    {{"ID", 60, false, false},
                     {"KOD", 120},
                     {"SERIA", 60, false},
                     {"NUMER_WEWNETRZNY", 100, false},
                     {"DATA_WYSTAWIENIA", 90},
                     {"STATUS", 150, true, true, "imZprStatus"},
                     {"DATA_ROZPOCZECIA", 90},
                     {"DATA_ZAKONCZENIA", 90},
                     {"TYDZIEN_PRODUKCYJNY", 60},
                     {"PRIORYTET", 60},
                     {"WARTOSC_SPRZEDAZY_NETTO", 100, true, true, "cxerKwota", "# ##0.00"},
                     {"UWAGI", 250}},
                    {EdytorStanow("imZprStatus",
                                  {{0, QStringLiteral("Nowy"), 30},
                                   {1, QStringLiteral("Brudnopis"), 46},
                                   {2, QStringLiteral("Produkcja rozpoczęta"), 21},
                                   {3, QStringLiteral("Produkcja zakończona"), 45}})});
    StopkaListy(*tvMain, "KOD", {"WARTOSC_SPRZEDAZY_NETTO"});
    tvMain->setMultiSelect(true);

    ts1 = StronaSzczegolow(pcDetails, 0, "ts1", "Specyfikacja zlecenia");
    pcDetails->setCurrentWidget(ts1);

    ckNiezakonczone = new QCheckBox(QStringLiteral("Tylko niezakończona produkcja"), paFilters);
    ckNiezakonczone->setObjectName(QStringLiteral("ckNiezakonczone"));
    ckNiezakonczone->setChecked(true);
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckNiezakonczone);
    paFilters->show();
    connect(ckNiezakonczone, &QCheckBox::toggled, this, [this] { Refresh(0); });

    sbZatwierdz =
        PrzyciskZaPoleceniem(*this, sbDrukuj, "sbZatwierdz", "Zatwierdź", "Zatwierdź zlecenie i rozpocznij produkcję");
    sbTransport =
        PrzyciskZaPoleceniem(*this, sbZatwierdz, "sbTransport", "Transport", "Planuj transport dla pozycji zlecenia");
    sbNumerySeryjne = PrzyciskZaPoleceniem(*this, sbTransport, "sbNumerySeryjne", "Nr seryjne",
                                           "Drukuj numery seryjne dla wszystkich pozycji zlecenia");
    sbWydaj = PrzyciskZaPoleceniem(*this, sbNumerySeryjne, "sbWydaj", "Wydaj surowce",
                                   "Wydaj surowce dla wybranego zlecenia");
    connect(sbZatwierdz, &QToolButton::clicked, this, [this] { sbZatwierdzClick(); });
    connect(sbTransport, &QToolButton::clicked, this, [this] { sbTransportClick(); });
    connect(sbNumerySeryjne, &QToolButton::clicked, this, [this] { sbNumerySeryjneClick(); });
    connect(sbWydaj, &QToolButton::clicked, this, [this] { sbWydajClick(); });

    pmNsr = new QMenu(this);
    pmNsr->setObjectName(QStringLiteral("pmNsr"));
    pmNsr->setStyle(TAppPainter::StylMenu());
    connect(pmNsr, &QMenu::triggered, this, [this](QAction *a) { DrukujNumerySeryjne(a->data().toInt()); });

    pmDrukuj = new QMenu(this);
    pmDrukuj->setObjectName(QStringLiteral("pmDrukuj"));
    pmDrukuj->setStyle(TAppPainter::StylMenu());
    for (const TWydrukZpr &w : kWydruki) {
        QAction *a = pmDrukuj->addAction(QString::fromUtf8(w.podpis));
        a->setObjectName(QLatin1String(w.pozycja));
        connect(a, &QAction::triggered, this, [this, &w] {
            const int id = rdMain ? rdMain->xIdRekordu() : 0;
            if (id < 1)
                return;
            TAppMapa params;
            if (w.wybor != TWydrukZpr::wBrak) {
                TAppMapa wybrane;
                if (MultiId(&wybrane) > 0)
                    params[QStringLiteral("_@PK_LIST")] = wybrane[QStringLiteral("_@PK_LIST")];
                else if (w.wybor == TWydrukZpr::wWymagany)
                    return;
            }
            if (w.poleFk)
                params[QStringLiteral("_@FK_FIELD")] = QLatin1String(w.poleFk);
            if (w.kodKreskowy)
                params[QStringLiteral("WYMAGANY_KOD_KRESKOWY")] = QStringLiteral("1");
            const QString tytuly[] = {QString::fromUtf8(w.staly ? w.staly : ""), QString::fromUtf8(w.podpis),
                                      poleWidoku(View, "KOD", QString::number(id)).trimmed(), QString()};
            Drukuj(QLatin1String(w.wydruk), id, QLatin1String(w.dane), tytuly[w.tytul], this, &params);
        });
    }
    sbDrukuj->show();
    sbDrukuj->setMenu(pmDrukuj);
    sbDrukuj->setPopupMode(QToolButton::InstantPopup);
}

void TfmZprLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, " · ZLECENIA PRODUKCYJNE · ");
    WarunekOkresuUzytkownika(*this, "FK_PCZ_PRODUKCYJNY", "DATA_WYSTAWIENIA");
    if (AppLog::vynValue(Params, QStringLiteral("WYBOR_WYDANIE")) == u"1") {
        if (rdMain)
            rdMain->Conditions.insert(
                {QStringLiteral("STATUS"),
                 TvynDbWhereConditions(vynSqlGlobal::woIn, QStringLiteral("1,2"), QString(), false, false)});
        sbWydaj->hide();
    }
    TxfmLista::AfterCreate();
}

void TfmZprLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QStringLiteral("UPRAWNIENIA_MODULY")))
        if (const int k = ZnajdzKolumne(QStringLiteral("WARTOSC_SPRZEDAZY_NETTO")); k >= 0)
            tvMain->setColumnVisible(k, false);
    if (DragDropId == kCelPrzydzialu)
        for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj, sbUsun, sbZatwierdz, sbTransport})
            b->hide();
}

void TfmZprLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (ckNiezakonczone->isChecked() && rdMain)
        rdMain->FilterConditions.insert(
            {QStringLiteral("STATUS"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("3"), QString(), false, false)});
}

void TfmZprLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int ramka = IDX("MI_ZPRPZ2_");
    if (!AppIF || !AppIF->ListFrames.Val(ramka))
        return;
    const int logika = LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_ZPR_PLN"), QStringLiteral("UPRAWNIENIA_MODULY"))
        ? IDX("MI_ZPRPZ")
        : -1;
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}};
    Zakladki->RejestrujRamke(dsMain.get(), ramka, logika, IDX("MI_ZPRPZ"), parametry, ts1,
                             LogCommon::GetTabIndex(pcDetails, ts1), QStringLiteral("ID"));
}

int TfmZprLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    p->insert({QStringLiteral("_EDIT_ONLY_HEADER"), QStringLiteral("1")});
    const int id = BiezaceId();
    if (!LogicObject || id <= 0)
        return 0;
    TAppMapa wartosci;
    return LogicObject->Edytuj(id, p, values ? values : &wartosci, this);
}

bool TfmZprLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return targetId == kCelPrzydzialu && (sourceId == kZrodloPracownikow || sourceId == kZrodloGrup);
}

void TfmZprLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    bool liczba = false;
    const int zlecenie = targetRecord.trimmed().toInt(&liczba);
    if (DragDropId != kCelPrzydzialu || !liczba || zlecenie <= 0)
        return;
    // The dropped keys go on only as whole numbers.
    const QStringList klucze = vyn::views::KluczeCalkowite(ids);
    if (klucze.isEmpty())
        return;
    if (sourceId == kZrodloPracownikow) {
        if (!IF)
            return;
        TvynParametry parametry;
        parametry.InsOvr(QStringLiteral("PRC_ID_LIST"), klucze.join(u','));
        parametry.InsOvr(QStringLiteral("ZPR_ID_LIST"), QString::number(zlecenie));
        IF->F(QStringLiteral("Ppr_Przydziel"), &parametry);
        Refresh(zlecenie);
        if (TxfmListaBazowa *pracownicy = AppIF ? AppIF->OpenLists.Val(IDX("MI_PRCMAIN")) : nullptr)
            pracownicy->Refresh(0);
    } else if (sourceId == kZrodloGrup) {
        for (const QString &grupa : klucze) {
            TAppMapa we{{QStringLiteral("PI_ZPR_ID"), QString::number(zlecenie)}, {QStringLiteral("PI_AGR_ID"), grupa}};
            TAppMapa wy;
            AppLog::SPExecute(IDX("SPI_P_AGR_PRZYDZIEL_ZPR"), &we, &wy);
        }
        Refresh(zlecenie);
    }
}

void TfmZprLst::sbZatwierdzClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa params, wynik;
    if (LogicObject)
        LogicObject->Operacja(sloty::zpr::kZatwierdzDokument, &params, this, id, &wynik);
    RefreshRecord(0, nullptr);
}

void TfmZprLst::sbTransportClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa params{{QStringLiteral("ZPR_ID"), QString::number(id)}}, wynik;
    if (TLog::OperacjaObiektu(IDX("MI_LPE"), sloty::lpe::kPlanujZProdukcji, &params, this, 0, &wynik) > 0)
        RefreshRecord(0, nullptr);
}

void TfmZprLst::sbWydajClick()
{
    if (BiezaceId() < 1 || !AppIF)
        return;
    if (AppIF->Kom(QStringLiteral("Czy wydać surowce dla wybranych zleceń produkcyjnych?"), vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    TAppMapa wybrane;
    MultiId(&wybrane);
    const QStringList klucze = vyn::views::KluczeCalkowite(AppLog::vynValue(&wybrane, QStringLiteral("_@PK_LIST")));
    if (klucze.isEmpty())
        return;
    TAppMapa params{{QStringLiteral("ID_ZPR_LST"), klucze.join(u',')}};
    const int n = TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kWydajSurowceZpr, &params, this, 0, nullptr);
    if (n > 0)
        AppIF->Kom(QStringLiteral(" Utworzono %1 dokumentów. ").arg(n), vynKmn::kmnInformacja);
    else if (n == 0)
        AppIF->Kom(QStringLiteral(" Nie można utworzyć żadnego dokumentu! Brak surowców w magazynach składowania lub "
                                  "wszystkie surowce dla wybranych produktów zostały już wydane "),
                   vynKmn::kmnInformacja);
}

void TfmZprLst::sbNumerySeryjneClick()
{
    if (!AppIF)
        return;
    TvynConditions warunki;
    warunki.insert({QStringLiteral("GRUPA"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("10"), QString(), false, false)});
    warunki.insert({QStringLiteral("NIEAKTYWNY"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    const int wynik = TAppPainter::FillPopupMenu(pmNsr, AppIF->Tables.Val(IDX("MI_WSC")), QStringLiteral("KOD"),
                                                 QStringLiteral("ID"), &warunki, false);
    if (wynik < 0)
        DrukujNumerySeryjne(0);
    else if (wynik > 0)
        DrukujNumerySeryjne(wynik);
    else
        pmNsr->popup(sbNumerySeryjne->mapToGlobal(QPoint(0, sbNumerySeryjne->height())));
}

void TfmZprLst::DrukujNumerySeryjne(int szablon)
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                    {QStringLiteral("_@WSC_ID"), QString::number(szablon)}};
    Drukuj(QStringLiteral("PI_NSR"), id, QStringLiteral("MI_NSR"), QString(), this, &params);
}
