// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmFnnLst.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Regional.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uCshKlucz.h"
#include "uCshListy.h"
#include "uCshSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynDbTechIBC.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynWygladKomorek.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

const QString kWszystkie = QStringLiteral("WSZYSTKIE");
// Beyond this many reports chosen by register or status the list filters by those alone.
constexpr qsizetype kNajwiecejKluczy = 500;

TvynDbWhereConditions fnnRowne(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

}   // namespace

TfmFnnLst::TfmFnnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmFnnLst::TfmFnnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmFnnLst::~TfmFnnLst() = default;

void TfmFnnLst::zbuduj()
{
    csh::UstawListe(*this, "fmFnnLst",
                    {{"ID", 20, false, false},
                     {"KOD", 100},
                     {"SERIA", 60, false},
                     {"DATA_WYSTAWIENIA", 80},
                     {"NUMER_OBCY", 150},
                     {"WARTOSC", 70, true, true, "cxerKwota"},
                     {"WLT_KOD", 40, false},
                     {"KNT_KOD", 150},
                     {"RD_WALUTA_WARTOSC", 70, true, true, "cxerKwota"},
                     {"WALUTA_KURS", 70, false, true, "cxerKursWaluty"},
                     {"WALUTA_DATA_KURSU", 80, false},
                     {"KSJ_KOD", 100},
                     {"UWAGI", 200, false},
                     {"RBN_RODZAJ", 30, true, true, "imCshRodzajRejestru"},
                     {"WARTOSC_PLN", 70, false, false}},
                    "KOD", "DATA_WYSTAWIENIA", {csh::RodzajRejestru("imCshRodzajRejestru")},
                    {{"RD_WALUTA_WARTOSC", "# ##0.00"}});
    sumujZnak();
    // Both amounts of a disbursement in red.
    vyn::views::ustawWyglad(*tvMain, {QStringLiteral("WARTOSC"), QStringLiteral("RD_WALUTA_WARTOSC")},
                            vyn::views::czerwoneGdyUjemne(QStringLiteral("WARTOSC")));

    // The toolbar: "Wpłata" first, the base's add button as "Wypłata", the import; no clone.
    auto *przyciski = qobject_cast<QBoxLayout *>(paButtons->layout());
    sbDodaj->setText(QStringLiteral("Wypłata"));
    sbDodaj->disconnect(this);
    connect(sbDodaj, &QToolButton::clicked, this, [this] { sbDodajClick(); });
    sbDodajKp = vyn::views::przycisk(paButtons, przyciski, {"sbDodajKp", "Wpłata", "Dodaj nowy rekord", true});
    if (przyciski)
        przyciski->insertWidget(0, sbDodajKp);
    connect(sbDodajKp, &QToolButton::clicked, this, [this] { sbDodajKpClick(); });
    sbImport = vyn::views::przycisk(paButtons, przyciski, {"sbImport", "Importuj", "Importuj", true});
    if (przyciski)
        przyciski->insertWidget(przyciski->indexOf(sbDrukuj) + 1, sbImport);
    connect(sbImport, &QToolButton::clicked, this, [this] { sbImportClick(); });
    // The pictures of the toolbar's image list: a receipt, a disbursement, the import.
    if (const w::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons"))) {
        const std::pair<QToolButton *, int> obrazy[] = {{sbDodajKp, 18}, {sbDodaj, 19}, {sbImport, 72}};
        for (const auto &[b, obrazek] : obrazy) {
            b->setIcon(obrazki->icon(obrazek));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
    }
    sbKlonuj->hide();
    sbDrukuj->show();
    sbDrukuj->setToolTip(QStringLiteral("Drukuj dokument"));
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    pmDrukujRaport = new QMenu(this);
    pmDrukujRaport->setObjectName(QStringLiteral("pmDrukujRaport"));
    mniDrukujduplikat1 = pmDrukujRaport->addAction(QStringLiteral("Drukuj bieżący raport"));
    mniDrukujduplikat1->setObjectName(QStringLiteral("mniDrukujduplikat1"));
    mniDrukujduplikat1->setToolTip(QStringLiteral("Drukuj bieżący raport kasowy/bankowy"));
    connect(mniDrukujduplikat1, &QAction::triggered, this, [this] { mniDrukujduplikat1Click(); });
    sbDrukuj->setMenu(pmDrukujRaport);
    sbDrukuj->setPopupMode(QToolButton::MenuButtonPopup);

    // The filter panel: register, report, "Tylko otwarte" and the balance.
    paFilters->show();
    paFilters->setFixedHeight(50);
    auto *filtry = qobject_cast<QBoxLayout *>(paFilters->layout());
    laRejestr = new QLabel(QStringLiteral("Rejestr "), paFilters);
    laRejestr->setObjectName(QStringLiteral("laRejestr"));
    cbRejestr = csh::Wybor("cbRejestr");
    laFilter->setText(QStringLiteral("Nr raportu "));
    cbRaport = csh::Wybor("cbRaport");
    sbTylkoOtwarte = new QToolButton(paFilters);
    sbTylkoOtwarte->setObjectName(QStringLiteral("sbTylkoOtwarte"));
    sbTylkoOtwarte->setText(QStringLiteral("Tylko otwarte"));
    sbTylkoOtwarte->setToolTip(QStringLiteral("Pokazuj tylko otwarte raporty"));
    sbTylkoOtwarte->setCheckable(true);
    laSaldo = new QLabel(QStringLiteral("SALDO:"), paFilters);
    laSaldo->setObjectName(QStringLiteral("laSaldo"));
    QFont czcionka(QStringLiteral("Tahoma"), 19);
    czcionka.setBold(true);
    laSaldo->setFont(czcionka);
    if (filtry) {
        const int przed = filtry->indexOf(laFilter);
        filtry->insertWidget(przed < 0 ? 0 : przed, laRejestr);
        filtry->insertWidget(filtry->indexOf(laRejestr) + 1, cbRejestr, 1);
        filtry->insertWidget(filtry->indexOf(laFilter) + 1, cbRaport, 1);
        filtry->insertWidget(filtry->indexOf(cbRaport) + 1, sbTylkoOtwarte);
        filtry->insertWidget(filtry->indexOf(sbTylkoOtwarte) + 1, laSaldo, 1);
    }
    connect(sbTylkoOtwarte, &QToolButton::clicked, this, [this] { sbTylkoOtwarteClick(); });

    tsRozrachunki = new QWidget(pcDetails);
    tsRozrachunki->setObjectName(QStringLiteral("tsRozrachunki"));
    auto *uklad = new QVBoxLayout(tsRozrachunki);
    uklad->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(pcDetails->count(), tsRozrachunki, QStringLiteral("Rozliczenia"));
}

// The footer's and group footers' sums under "Wartość w PLN" add the PLN amounts with their
// direction's sign (the hidden WARTOSC_PLN): the stored amounts are unsigned, and an operation's own
// currency is its register's, so WARTOSC would add euros to złoty.
void TfmFnnLst::sumujZnak()
{
    namespace vw = vyn::widgets;
    std::vector<vw::SummaryItem> sumy = tvMain->footerSummaries();
    for (vw::SummaryItem &s : sumy)
        if (s.column == u"tvMainRD_WALUTA_WARTOSC")
            s.field = QStringLiteral("tvMainWARTOSC_PLN");
    tvMain->setFooterSummaries(sumy);
    tvMain->setGroupSummaries(vw::groupSummariesOf(sumy, {vw::GroupSummaryPlace::GroupFooter}));
}

TLog *TfmFnnLst::logika() const
{
    // Before the first show (the start's choice of report) the base has not taken its logic object yet.
    if (LogicObject || LogicIndex < 0 || !AppIF)
        return LogicObject;
    return AppIF->Logs.Val(LogicIndex);
}

int TfmFnnLst::Rejestr() const
{
    return m_rejestr ? m_rejestr->GetId() : 0;
}

int TfmFnnLst::Raport() const
{
    return m_raport ? m_raport->GetId() : 0;
}

void TfmFnnLst::AfterCreate()
{
    csh::TytulDomyslny(*this, " · LISTA OPERACJI FINANSOWYCH · ");
    m_rejestr = std::make_unique<TvynComboBoxId2>(cbRejestr, QStringLiteral("0"), false);
    m_raport = std::make_unique<TvynComboBoxId2>(cbRaport, QStringLiteral("0"), false);
    for (TvynComboBoxId2 *wybor : {m_rejestr.get(), m_raport.get()})
        wybor->SetProperty(QStringLiteral("FIRST_POSITION"), kWszystkie);
    // After the pickers, so that they hold the new choice when the handlers read it.
    connect(cbRejestr, &w::EditorWidget::valueChanged, this, [this] { cbRejestrPropertiesChange(); });
    connect(cbRaport, &w::EditorWidget::valueChanged, this, [this] { cbRaportPropertiesChange(); });
    m_odswiezaj = true;
    m_rejestr->SetView(csh::Tabela("MI_RBN"), QStringLiteral("KOD"),
                       csh::Gdzie("MI_RBN", {{QStringLiteral("REJESTR"), QStringLiteral("1")}}), QStringLiteral("KOD"));
    // The user's register; choosing it fills the reports and picks the user's default one.
    const QString rejestr = csh::Klucz(AppData ? AppData->Uzytkownik()[QStringLiteral("FK_RBN")] : QString());
    m_rejestr->ChangeId(rejestr.isEmpty() ? 0 : rejestr.toInt());
    cbRejestrPropertiesChange();
    // Keys only: the first whole number of a parameter, each other part named in the log; one of
    // none restricts to nothing rather than reaching the SQL.
    for (const char *pole : {"FK_KNT", "FK_WLT", "KIERUNEK"}) {
        const QString wartosc = AppLog::vynValue(Params, QLatin1String(pole)).trimmed();
        if (wartosc.isEmpty())
            continue;
        const QString klucz = vyn::views::KluczParametru(wartosc, objectName(), QLatin1String(pole));
        rdMain->Conditions.insert({QLatin1String(pole), fnnRowne(klucz.isEmpty() ? QStringLiteral("-1") : klucz)});
    }
    const bool rozliczenia = LogCommon::Uprawnienie(QStringLiteral("UPR_FNN_RZR"), QString());
    pcDetails->setTabVisible(pcDetails->indexOf(tsRozrachunki), rozliczenia);
    if (LogicIndex < 0 || AppLog::vynValue(Params, QStringLiteral("_@DISABLE_EDITING")) == u"1") {
        sbDodajKp->hide();
        sbImport->hide();
    }
    TxfmLista::AfterCreate();
    // Payments made from the receivables and sales lists, and settlements changed elsewhere.
    PokazujeDane({IDX("MI_FNN"), IDX("MI_RZR2FNN"), IDX("MI_DEWSPR")});
}

void TfmFnnLst::Refresh(int id)
{
    TxfmLista::Refresh(id);
    PokazSaldo();
}

void TfmFnnLst::RefreshRecord(int id, TAppMapa *conditions)
{
    TxfmLista::RefreshRecord(id, conditions);
    PokazSaldo();
}

void TfmFnnLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (Raport() > 0)
        rdMain->FilterConditions.insert({QStringLiteral("FK_RKB"), fnnRowne(QString::number(Raport()))});
    else if (Rejestr() > 0)
        rdMain->FilterConditions.insert({QStringLiteral("FK_RBN"), fnnRowne(QString::number(Rejestr()))});
    if (sbTylkoOtwarte->isChecked())
        rdMain->FilterConditions.insert({QStringLiteral("RKB_STATUS"), fnnRowne(QStringLiteral("0"))});
    if (Raport() == 0 && (Rejestr() > 0 || sbTylkoOtwarte->isChecked()))
        kluczeRaportow();
}

// The register and the report's status are columns of the view's outer-joined report, which the
// engine cannot use to find operations: with no report chosen, the keys of the reports they select
// (a register's, the open ones) let it read their operations by index, or walk its date index in a
// sort and skip the others without reading them. The view's conditions stay, so the rows are the same.
void TfmFnnLst::kluczeRaportow()
{
    if (!AppDM || !AppDM->DbT)
        return;
    QStringList warunki;
    if (Rejestr() > 0)
        warunki << QStringLiteral("FK_RBN = ") + QString::number(Rejestr());
    if (sbTylkoOtwarte->isChecked())
        warunki << QStringLiteral("STATUS = 0");
    QString lista;
    AppDM->DbT->SelField(
        QStringLiteral("SELECT LIST(ID) FROM RAPORTY_KB WHERE ") + warunki.join(QStringLiteral(" AND ")), lista, false);
    const QStringList klucze = vyn::views::KluczeCalkowite(lista);
    if (klucze.isEmpty())
        rdMain->FilterConditions.insert({QStringLiteral("FK_RKB"), fnnRowne(QStringLiteral("-1"))});
    else if (klucze.size() <= kNajwiecejKluczy)
        rdMain->FilterConditions.insert(
            {QStringLiteral("FK_RKB"),
             TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u'\n'), QString(), false, false)});
}

void TfmFnnLst::wypelnijRaporty(int wybrany)
{
    TvynRecord rowne;
    if (Rejestr() > 0)
        rowne[QStringLiteral("FK_RBN")] = QString::number(Rejestr());
    if (sbTylkoOtwarte->isChecked())
        rowne[QStringLiteral("STATUS")] = QStringLiteral("0");
    m_odswiezaj = false;
    m_raport->SetView(csh::Tabela("MI_RKB"), QStringLiteral("KOD"), csh::Gdzie("MI_RKB", rowne), QString());
    m_raport->ChangeId(wybrany);
    m_odswiezaj = true;
}

void TfmFnnLst::cbRejestrPropertiesChange()
{
    if (!m_raport)
        return;
    wypelnijRaporty(0);
    UstawRaportDomyslnyUzt(QString::number(Rejestr()));
}

void TfmFnnLst::sbTylkoOtwarteClick()
{
    cbRejestrPropertiesChange();
}

void TfmFnnLst::cbRaportPropertiesChange()
{
    if (m_odswiezaj)
        odswiezWybor();
}

// Another register, report or "Tylko otwarte": the new choice's rows from the first, and the row
// that was current again only when the new choice holds it, asked of the database in one statement.
// Looking for a row that is gone would read every row of the new choice.
void TfmFnnLst::odswiezWybor()
{
    const int biezacy = BiezaceId();
    Refresh(-1);
    if (biezacy <= 0 || !wWyborze(biezacy) || !tvMain->locate(QStringLiteral("ID"), biezacy))
        return;
    const int wiersz = tvMain->focusedRow();
    if (wiersz >= 0 && !tvMain->selectedRows().contains(wiersz))
        tvMain->selectRow(wiersz, false);
}

// Whether the operation is among the rows of the list's conditions as its last refresh read them:
// the same conditions, in parentheses, the key bound.
bool TfmFnnLst::wWyborze(int id) const
{
    const TvynView *widok = rdMain->getView();
    auto *technika = widok ? dynamic_cast<TvynDbTechIBC *>(widok->getDbT()) : nullptr;
    QString warunki = rdMain->ShowWhere().trimmed();
    static const QString kWhere = QStringLiteral("WHERE ");
    if (!technika || (!warunki.isEmpty() && !warunki.startsWith(kWhere, Qt::CaseInsensitive)))
        return false;
    if (!warunki.isEmpty())
        warunki = QStringLiteral(" AND (") + warunki.mid(kWhere.size()) + u')';
    vyn::fb::FbQuery zapytanie(technika->getTransaction(),
                               QStringLiteral("SELECT 1 FROM ") + widok->getName()
                                   + QStringLiteral(" WHERE ID = :ID_BIEZACEGO") + warunki);
    zapytanie.setParam(QStringLiteral("ID_BIEZACEGO"), id);
    return zapytanie.open() && zapytanie.recordCount() > 0;
}

void TfmFnnLst::UstawRaportDomyslnyUzt(const QString &rejestr)
{
    TAppMapa we{{QStringLiteral("_ID_RBN"), rejestr}}, wynik;
    // "WSZYSTKIE" has no default report: the procedure would take any register's for it.
    if (TLog *log = csh::Klucz(rejestr).toInt() > 0 ? logika() : nullptr)
        log->Operacja(sloty::fnn::kDomyslnyRaportUzytkownika, &we, this, 0, &wynik);
    const QString raport = csh::Klucz(AppLog::vynValue(&wynik, QStringLiteral("__ID_RKB")));
    m_odswiezaj = false;
    m_raport->ChangeId(raport.isEmpty() ? 0 : raport.toInt());
    m_odswiezaj = true;
    odswiezWybor();
}

void TfmFnnLst::PokazSaldo()
{
    if (!laSaldo)
        return;
    if (Raport() == 0) {
        laSaldo->clear();
        laSaldo->hide();
        return;
    }
    TAppMapa we{{QStringLiteral("ID_RKB"), QString::number(Raport())}}, wynik;
    TLog *log = logika();
    if (!log || log->Operacja(sloty::fnn::kRkbInfo, &we, this, 0, &wynik) <= 0)
        return;
    const double saldo =
        vyn::rtl::StrToFloatDef(AppLog::vynValue(&wynik, QStringLiteral("RKB_SALDO_BZ")).trimmed(), 0.0);
    laSaldo->setText(QStringLiteral("SALDO: ") + vyn::rtl::FormatFloat(QStringLiteral("# ##0.00"), saldo) + u' '
                     + AppLog::vynValue(&wynik, QStringLiteral("WLT_KOD")));
    QPalette paleta = laSaldo->palette();
    paleta.setColor(QPalette::WindowText, saldo < 0 ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    laSaldo->setPalette(paleta);
    laSaldo->show();
}

void TfmFnnLst::AddRecord(TAppMapa *values, TAppMapa *params)
{
    const int raport = Raport();
    if (Rejestr() == 0) {
        AppIF->Kom(QStringLiteral("Wybierz odpowiedni rejestr!"), vynKmn::kmnInformacja);
        return;
    }
    TAppMapa w, p;
    TAppMapa *wartosci = values ? values : &w;
    TAppMapa *parametry = params ? params : &p;
    (*parametry)[QStringLiteral("FK_RBN_")] = QString::number(Rejestr());
    const QString rodzaj = AppLog::vynValue(wartosci, QStringLiteral("FK_DKM")).trimmed();
    if (rodzaj.isEmpty() || rodzaj == u"0")
        (*wartosci)[QStringLiteral("FK_DKM")] = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("KP")));
    TxfmLista::AddRecord(wartosci, parametry);
    wypelnijRaporty(raport);
    PokazSaldo();
}

void TfmFnnLst::EditRecord(TAppMapa *values, TAppMapa *params)
{
    const int raport = Raport();
    TxfmLista::EditRecord(values, params);
    wypelnijRaporty(raport);
    PokazSaldo();
}

void TfmFnnLst::sbDodajClick()
{
    TAppMapa wartosci{{QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("KW")))}};
    AddRecord(&wartosci, nullptr);
}

void TfmFnnLst::sbDodajKpClick()
{
    AddRecord(nullptr, nullptr);
}

void TfmFnnLst::drukuj(const char *wydruk, int id, const char *dane)
{
    const TPrintOpener druk = AppIF ? AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk))) : TPrintOpener();
    if (!druk)
        return;
    const vyn::rtl::DataSet *wiersz = dsMain ? dsMain->dataSet() : nullptr;
    const QString kod =
        wiersz && wiersz->isActive() && wiersz->recordCount() > 0 ? wiersz->text(QStringLiteral("KOD")) : QString();
    TAppMapa params{
        {QStringLiteral("KASJER_NAZWA1"), AppData ? AppData->Uzytkownik()[QStringLiteral("NAZWA")] : QString()}};
    druk(id, AppIF->IConst(QLatin1String(dane)), kod, this, &params, nullptr);
}

void TfmFnnLst::sbDrukujClick()
{
    const int id = BiezaceId();
    if (id >= 1)
        drukuj("PI_KPKW", id, "MI_FNNPRN");
}

void TfmFnnLst::mniDrukujduplikat1Click()
{
    if (Raport() >= 1)
        drukuj("PI_RKB", Raport(), "MI_RKBPRN");
}

void TfmFnnLst::sbImportClick()
{
    if (Raport() == 0 || !LogicObject)
        return;
    TAppMapa we{{QStringLiteral("FK_RKB"), QString::number(Raport())}}, wynik;
    if (LogicObject->Operacja(sloty::fnn::kImportujWyciag, &we, this, 0, &wynik) <= 0)
        return;
    Refresh(0);
    OdswiezPokazujace(MainIndex, this);
}

void TfmFnnLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_RZR2FNN");
    if (!pcDetails->isTabVisible(pcDetails->indexOf(tsRozrachunki)) || !AppIF || !AppIF->ListFrames.Val(n))
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_FNN")}};
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, IDX("MI_RZR2FNN2"), &parametry, tsRozrachunki));
    if (lista)
        Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetails, tsRozrachunki),
                            QStringLiteral("ID"));
}
