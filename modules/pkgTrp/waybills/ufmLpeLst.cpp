// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLpeLst.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogLpe.h"
#include "uMfgSloty.h"
#include "uTrpOkna.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynInterface.h"
#include "uvynZakladki.h"
#include "uxDateTimeManager.h"
#include "uxfrWydrukOtwieracz.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;

namespace {

const char *const kStatus = "imLpeStatus";

// The waybill's state as the grid shows it; only planning and the finished states have pictures.
std::shared_ptr<w::EditItem> status()
{
    return trp::Statusy(kStatus,
                        {{0, QString(), -1},
                         {1, QStringLiteral("Planowanie"), 21},
                         {2, QStringLiteral("Rozpoczęto załadunek"), -1},
                         {3, QStringLiteral("Załadunek zakończony"), -1},
                         {4, QStringLiteral("W trasie"), -1},
                         {5, QStringLiteral("Zakończony"), 45},
                         {6, QStringLiteral("Zakończony"), 45}});
}

QWidget *strona(QTabWidget *strony, const char *nazwa, const char *tytul)
{
    auto *s = new QWidget(strony);
    s->setObjectName(QLatin1String(nazwa));
    (new QVBoxLayout(s))->setContentsMargins(0, 0, 0, 0);
    strony->insertTab(strony->count() - 2, s, QString::fromUtf8(tytul));
    return s;
}

QString wartosc(TvynView *widok, const char *pole, const QString &klucz)
{
    QString w;
    if (widok && !klucz.isEmpty())
        widok->SelectFieldPk(w, QLatin1String(pole), klucz);
    return w;
}

}   // namespace

TfmLpeLst::TfmLpeLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLpeLst::TfmLpeLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLpeLst::~TfmLpeLst() = default;

void TfmLpeLst::zbuduj()
{
    trp::UstawListe(*this, "fmLpeLst",
                    {{"ID", 20, false, false},
                     {"KOD", 100},
                     {"SERIA", 70},
                     {"DATA_WYSTAWIENIA", 80},
                     {"STATUS2", 130, true, true, kStatus},
                     {"TSM_KOD", 100},
                     {"TRS_KOD", 100},
                     {"MAGAZYN", 100},
                     {"DATA_WYJAZDU", 80},
                     {"DATA_POWROTU", 80},
                     {"UWAGI_WYJAZD", 200, false},
                     {"UWAGI_POWROT", 200, false},
                     {"NUMER_WEWNETRZNY", 70},
                     {"TSM_LADOWNOSC", 80, true, true, "cxerIlosc"},
                     {"TSM_POJEMNOSC", 80, true, true, "cxerIlosc"},
                     {"UWAGI", 150}},
                    "KOD", {}, {status()});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::AscendingOrder}});

    tsPozycje = strona(pcDetails, "tsPozycje", "Specyfikacja");
    tsZaladunek = strona(pcDetails, "tsZaladunek", "Postęp załadunku");
    tsWydania = strona(pcDetails, "tsWydania", "Dokumenty wydania");
    pcDetails->setCurrentWidget(tsPozycje);

    ckFiltr = new QCheckBox(QStringLiteral("Pokazuj również zakończone"), paFilters);
    ckFiltr->setObjectName(QStringLiteral("ckFiltr"));
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckFiltr);
    laFilter->hide();
    paFilters->show();

    sbKlonuj->hide();
    sbDrukuj->show();
    sbDrukuj->setText(QStringLiteral("Drukuj"));
    sbDrukuj->setToolTip(QStringLiteral("Drukuj"));
    sbWyd = trp::Przycisk(*this, "sbWyd", "Załadunek", "Generuj dokumenty wydania");
    sbWyjazd = trp::Przycisk(*this, "sbWyjazd", "Wyjazd", "Wyjazd");
    sbPowrot = trp::Przycisk(*this, "sbPowrot", "Powrót", "Powrót");
    sbProdukcja =
        trp::Przycisk(*this, "sbProdukcja", "Produkcja", "Planuj produkcję dla pozycji dokumentu transportowego");

    pmWyd = new QMenu(this);
    pmWyd->setObjectName(QStringLiteral("pmWyd"));
    WZ1 = pmWyd->addAction(QStringLiteral("Generuj dokumenty WZ"));
    WZ1->setObjectName(QStringLiteral("WZ1"));
    MM1 = pmWyd->addAction(QStringLiteral("Generuj dokument MM-"));
    MM1->setObjectName(QStringLiteral("MM1"));
    sbWyd->setMenu(pmWyd);
    sbWyd->setPopupMode(QToolButton::MenuButtonPopup);

    connect(ckFiltr, &QCheckBox::clicked, this, [this] { Refresh(0); });
    connect(sbWyd, &QToolButton::clicked, this, [this] { sbWydClick(); });
    connect(WZ1, &QAction::triggered, this, [this] { WZ1Click(0); });
    connect(MM1, &QAction::triggered, this, [this] { WZ1Click(1); });
    connect(sbWyjazd, &QToolButton::clicked, this, [this] { sbWyjazdClick(); });
    connect(sbPowrot, &QToolButton::clicked, this, [this] { sbPowrotClick(); });
    connect(sbProdukcja, &QToolButton::clicked, this, [this] { sbProdukcjaClick(); });
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

void TfmLpeLst::AfterCreate()
{
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTY PRZEWOZOWE · "));
    warunekOkresu();
    TxfmLista::AfterCreate();
}

void TfmLpeLst::warunekOkresu()
{
    if (!AppIF || !AppData)
        return;
    const QString uzytkownik = AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID"));
    const QString okres = wartosc(AppIF->Tables.Val(IDX("MI_UZT")), "FK_PCZ_TRANSPORTOWY", uzytkownik);
    const int numer = trp::Liczba(wartosc(AppIF->Tables.Val(IDX("MI_PCZ")), "NUMER", okres));
    if (numer == 0 || !rdMain)
        return;
    // Without the end-of-period flag a period holding today ends now.
    QDateTime od, do_;
    TxDateTimeManager(numer, QString(), QString(), false, true, QDateTime::currentDateTime()).GetDates(od, do_);
    if (!od.isValid() || !do_.isValid())
        return;
    const QString format = QStringLiteral("yyyy-MM-dd");
    rdMain->Conditions.insert(
        {QStringLiteral("DATA_WYSTAWIENIA"),
         TvynDbWhereConditions(vynSqlGlobal::woBetween, od.toString(format), do_.toString(format), false, false)});
}

void TfmLpeLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (!ckFiltr->isChecked())
        rdMain->FilterConditions.insert(
            {QStringLiteral("STATUS2"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("5"), QString(), false, false)});
}

namespace {

const QString kCel = QStringLiteral("DRAG_PRZYDZIELENIE_LPE");
const QString kStany = QStringLiteral("DRAG_PRZYDZIELENIE_SMG");
const QString kRezerwacje = QStringLiteral("DRAG_PRZYDZIELENIE_NSRZAM");
const QString kPozycjeZamowienia = QStringLiteral("DRAG_PRZYDZIELENIE_ZSZ");

TvynView *widok(const char *nazwa)
{
    return AppIF ? AppIF->Views.Val(AppIF->IConst(QLatin1String(nazwa))) : nullptr;
}

// The open list of the identifier refreshed keeping its current record.
void odswiezOtwarta(const char *nazwa)
{
    if (AppIF)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(AppIF->IConst(QLatin1String(nazwa))))
            lista->Refresh(0);
}

// The dragged keys: whole positive numbers; anything else skipped with a log line.
QStringList przeciagniete(const QString &ids)
{
    QStringList klucze;
    for (const QString &id : ids.split(u',', Qt::SkipEmptyParts)) {
        const int k = trp::Liczba(id.trimmed());
        if (k > 0 && QString::number(k) == id.trimmed())
            klucze << QString::number(k);
        else if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[TfmLpeLst] pominięto klucz: ") + id);
    }
    return klucze;
}

}   // namespace

bool TfmLpeLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return targetId == kCel && (sourceId == kStany || sourceId == kRezerwacje || sourceId == kPozycjeZamowienia);
}

int TfmLpeLst::planuj(TAppMapa params)
{
    TLog *listy = AppIF ? AppIF->Logs.Val(IDX("MI_LPE")) : nullptr;
    return listy ? listy->Operacja(LogLpe::sPlanujStany, &params, this, rdMain->xIdRekordu(), nullptr) : 0;
}

int TfmLpeLst::planujRezerwacje(const QString &lpr, const QString &dpz)
{
    const int zsz = trp::Liczba(wartosc(widok("MI_DPZRZR"), "FK_ZSZ", dpz));
    TvynRecordSet pozycje;
    if (TvynView *zamowienia = widok("MI_ZSZDPZPOZ"); zamowienia && zsz != 0) {
        const TAppMapa warunki{{QStringLiteral("FK_ZSZ"), QString::number(zsz)}};
        zamowienia->SelectRecordSet(&pozycje, zamowienia->MakeWhere(&warunki, QString()), QString(), true);
    }
    const TAppMapa zDokumentu{{QStringLiteral("ID_LPR"), lpr},
                              {QStringLiteral("ID_DPZ"), dpz},
                              {QStringLiteral("RODZAJ_PLANOWANIA"), trp::kJeden}};
    if (pozycje.empty())
        return planuj(zDokumentu);
    int wynik = 0;
    for (TvynRecord &p : pozycje) {
        TAppMapa prosba = zDokumentu;
        prosba[QStringLiteral("ID_ZPRPZ")] = AppLog::vynValue(&p, QStringLiteral("FK_ZPRPZ"), trp::kZero).trimmed();
        prosba[QStringLiteral("ILOSC_ZAPLANOWANA")] = AppLog::vynValue(&p, QStringLiteral("ILOSC_ZAPLANOWANA")).trimmed();
        wynik = planuj(prosba);
    }
    return wynik;
}

int TfmLpeLst::planujPozycjeZamowienia(const QString &lpr, const QString &nsr)
{
    const std::map<QString, QString> wiersz = vyn::views::RekordKlucza(widok("MI_ZSZDPZPOZ"), nsr);
    const auto pole = [&wiersz](const char *nazwa) {
        const auto it = wiersz.find(QLatin1String(nazwa));
        return it == wiersz.end() ? QString() : it->second.trimmed();
    };
    QString dpz;
    if (TvynView *pozycje = widok("MI_DPZRZR")) {
        const TAppMapa warunki{{QStringLiteral("FK_ZSZ"), QString::number(trp::Liczba(pole("FK_ZSZ")))}};
        pozycje->SelectFieldWhere(dpz, QStringLiteral("ID"), pozycje->MakeWhere(&warunki, QString()));
    }
    return planuj({{QStringLiteral("ID_LPR"), lpr},
                   {QStringLiteral("ID_DPZ"), QString::number(trp::Liczba(dpz))},
                   {QStringLiteral("ID_ZPRPZ"), pole("FK_ZPRPZ")},
                   {QStringLiteral("ILOSC_ZAPLANOWANA"), pole("ILOSC_ZAPLANOWANA")},
                   {QStringLiteral("RODZAJ_PLANOWANIA"), trp::kJeden}});
}

void TfmLpeLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    const int cel = trp::Liczba(targetRecord.trimmed());
    if (DragDropId != kCel || cel <= 0)
        return;
    const QString lpr = QString::number(cel);
    int wynik = 0;
    const bool stany = sourceId == kStany;
    const bool rezerwacje = sourceId == kRezerwacje;
    if (stany || rezerwacje || sourceId == kPozycjeZamowienia) {
        for (const QString &id : przeciagniete(ids)) {
            if (stany)
                wynik = planuj({{QStringLiteral("ID_LPR"), lpr}, {QStringLiteral("ID_PRD"), id}});
            else if (rezerwacje)
                wynik = planujRezerwacje(lpr, id);
            else
                wynik = planujPozycjeZamowienia(lpr, id);
        }
        Refresh(cel);
        if (wynik > 0 && !stany)
            odswiezOtwarta("MI_NSRZAM");
        if (wynik > 0)
            odswiezOtwarta("MI_LPRSP");
    }
    Refresh(0);
}

int TfmLpeLst::ExecCmd(const QString &command, TAppMapa *)
{
    if (command == QLatin1String("refresh"))
        Refresh(0);
    return 0;
}

void TfmLpeLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    const struct
    {
        QWidget *strona;
        int ramka;
        int logika;
        const char *poleFk;
        const char *przeciaganie;
    } zakladki[] = {
        {tsPozycje, IDX("MI_LPRSP"), IDX("MI_LPRSP"), "FK_LPRSP_LPE", "DRAG_PRZYDZIELENIE_LPP"},
        {tsZaladunek, IDX("MI_LPRPZZLD"), IDX("MI_LPP"), "FK_LPREW", nullptr},
        {tsWydania, IDX("MI_DTR"), -1, "FK_LPREW", nullptr},
    };
    // A tab whose list is not registered stays empty.
    for (const auto &z : zakladki) {
        if (!AppIF->ListFrames.Val(z.ramka))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.poleFk)}};
        if (z.przeciaganie)
            parametry[QStringLiteral("_@DRAGDROPID")] = QLatin1String(z.przeciaganie);
        Zakladki->RejestrujRamke(dsMain.get(), z.ramka, z.logika, z.ramka, parametry, z.strona,
                                 LogCommon::GetTabIndex(pcDetails, z.strona), QStringLiteral("ID"));
    }
}

int TfmLpeLst::operacja(int k, TAppMapa &params)
{
    const int id = BiezaceId();
    if (id <= 0 || !LogicObject)
        return 0;
    TAppMapa wynik;
    return LogicObject->Operacja(k, &params, this, id, &wynik);
}

void TfmLpeLst::sbWyjazdClick()
{
    TAppMapa params;
    if (BiezaceId() <= 0)
        return;
    operacja(LogLpe::sWyjazd, params);
    RefreshRecord(0, nullptr);
}

void TfmLpeLst::sbPowrotClick()
{
    TAppMapa params;
    if (operacja(LogLpe::sPowrot, params) > 0)
        Refresh(0);
}

void TfmLpeLst::sbWydClick()
{
    TAppMapa params{{QStringLiteral("PI_LPREW_ID"), QString::number(BiezaceId())}};
    if (operacja(LogLpe::sWydaniaZListu, params) > 0)
        RefreshRecord(0, nullptr);
}

void TfmLpeLst::WZ1Click(int tag)
{
    const QString rodzaj = tag == 0 ? QStringLiteral("WZ") : QStringLiteral("MM-");
    TAppMapa params{{QStringLiteral("PI_LPREW_ID"), QString::number(BiezaceId())},
                    {QStringLiteral("PI_DKM_ID"), QString::number(LogCommon::DokumentSystemowy(rodzaj))}};
    if (operacja(LogLpe::sWydaniaZListu, params) <= 0)
        return;
    Refresh(0);
    // The issue reserved stock: an open stock-level list shows it.
    if (TxfmListaBazowa *stany = AppIF ? AppIF->OpenLists.Val(IDX("MI_SMG")) : nullptr)
        stany->Refresh(0);
}

void TfmLpeLst::sbProdukcjaClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa params{{QStringLiteral("LPR_ID"), QString::number(id)}};
    TAppMapa wynik;
    if (TLog::OperacjaObiektu(IDX("MI_ZPR"), sloty::zpr::kPlanujZLogistyki, &params, this, 0, &wynik) > 0)
        RefreshRecord(0, nullptr);
}

void TfmLpeLst::sbDrukujClick()
{
    const int id = rdMain ? rdMain->xIdRekordu() : 0;
    if (id < 1)
        return;
    const QString tytul = wartosc(View, "KOD", QString::number(id)).trimmed();
    Drukuj(QStringLiteral("PI_LPE"), id, QStringLiteral("MI_LPE"), tytul, this, nullptr);
}
