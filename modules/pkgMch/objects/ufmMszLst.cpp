// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszLst.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMchListy.h"
#include "uMchRejestracja.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynOtwieracze.h"
#include "uvynRefreshData.h"
#include "uvynRejestracjaModulu.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "ufmMszFilterTree.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using mch::TZakladka;
using vynSqlGlobal::vynWhereOperators;

// Shared by the picker and its where-control, by the GPRD_JEST condition and as the default of
// GPD_ID, which BeforeShow then ignores.
const QString kZeroMszLst = QStringLiteral("0");

// The columns of V_MASZYNY in the grid's order.
const std::vector<mch::TKolumna> kKolumnyMszLst = {
    {"ID", 60, false, false},
    {"KOD", 100},
    {"NAZWA", 200},
    {"RODZAJ_TXT", 80},
    {"TMS_NAZWA", 150},
    {"GMS_NAZWA", 150},
    {"LMS_KOD", 100},
    {"LNE_KOD", 100},
    {"KOD_KRESKOWY", 100},
    {"GPRD_KOD", 100},
    {"DATA_ZAKUPU", 80},
    {"DATA_ODBIORU", 80},
    {"NUMER_DEKLARACJI_ZGODNOSCI", 150},
    {"NUMER_UDT", 150},
    {"DATA_DOPUSZCZENIA", 80},
    {"NUMER_INW", 100},
    {"NUMER_FABRYCZNY", 100},
    {"ROK_PRODUKCJI", 80},
    {"KNT_KOD", 100},
    {"KNT_NAZWA", 200},
    {"DATA_GWARANCJI", 80},
    {"DATA_WYCOFANIA", 80},
    {"PRIORYTET", 60},
    {"OPIS", 250},
    {"SERWISANT_KOD", 100},
    {"SERWISANT_NAZWA", 200, false},
    {"SPRZEDAWCA_KOD", 100},
    {"SPRZEDAWCA_NAZWA", 200, false},
    {"WLASCICIEL_KOD", 100},
    {"WLASCICIEL_NAZWA", 200, false},
    {"WARTOSC", 100, true, true, "cxerKwota"},
    {"WLT_KOD_WARTOSC", 50},
    {"CENA_ZAKUPU", 100, true, true, "cxerKwota"},
    {"WLT_KOD_CENA_ZAKUPU", 50},
    {"KLASYFIKACJA_KSIEGOWA", 150, false},
    {"DOD_MSZ_1", 120},
    {"DOD_MSZ_2", 120},
    {"DOD_MSZ_3", 120},
    {"DOD_MSZ_4", 120},
    {"DOD_MSZ_5", 120},
};

// The dependent lists of an object.
const std::vector<TZakladka> &kZakladkiMszLst = mch::ZakladkiObiektow();

// The filter-tree register whose record restricts a column.
struct PoleDrzewa
{
    // The numbers are the ids of kEwidencjeMszFilterTree. Register 1, "WSZYSTKO", has no row here,
    // so focusing it adds no condition.
    int ewidencja;
    const char *pole;
};
const PoleDrzewa kPolaDrzewa[] = {{2, "FK_LNE"}, {3, "FK_GMS"}, {4, "FK_TMS"}, {5, "RODZAJ"}};

int identyfikator(const char *nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

}   // namespace

TfmMszLst::TfmMszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMszLst::TfmMszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMszLst::~TfmMszLst()
{
    // The tree reads m_parametryDrzewa again when reloaded, and members are destroyed before the
    // base class deletes child widgets, so the tree has to go first. The QPointer is null if the
    // tree is already gone, and deleting null does nothing.
    delete m_drzewo.data();
}

// Shared by both constructors. UlozListe comes first because it returns ckAktywne, which the
// positions on the filter bar and the connections below depend on.
void TfmMszLst::zbuduj()
{
    ckAktywne = mch::UlozListe(*this, "fmMszLst", kKolumnyMszLst, kZakladkiMszLst);
    sbDrukuj->show();

    // The filter bar: the work centre and the active objects.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    laGpd = new QLabel(QStringLiteral("Gniazdo produkcyjne"), paFilters);
    laGpd->setObjectName(QStringLiteral("laGpd"));
    using namespace vyn::widgets;
    cbGprd = createEditorAs<ComboBoxEdit>(std::make_shared<EditItem>(QStringLiteral("cbGprd"), EditKind::ComboBox),
                                          paFilters);
    cbGprd->setObjectName(QStringLiteral("cbGprd"));
    cbGprd->setMinimumWidth(150);
    // Both widgets are inserted at the current position of ckAktywne, which moves right each time.
    // With the check box at 0, the label takes 0 and the combo box then takes 1, giving label,
    // combo box, check box.
    filtry->insertWidget(filtry->indexOf(ckAktywne), laGpd);
    filtry->insertWidget(filtry->indexOf(ckAktywne), cbGprd);
    // The form owns the picker only until RejestrujKontrolkiWarunkowe hands it to WhereControls;
    // m_gniazda keeps pointing at the same object, so later code uses it without caring who owns
    // it.
    m_wlasneGniazda = std::make_unique<TvynComboBoxId2>(cbGprd, kZeroMszLst, false);
    m_gniazda = m_wlasneGniazda.get();

    // The import button after the print button.
    auto *przyciski = static_cast<QHBoxLayout *>(paButtons->layout());
    sbImport = new QToolButton(paButtons);
    sbImport->setObjectName(QStringLiteral("sbImport"));
    sbImport->setText(QStringLiteral("Import"));
    sbImport->setToolTip(QStringLiteral("Import danych z Excela"));
    sbImport->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbImport->setAutoRaise(true);
    sbImport->setMinimumHeight(36);
    przyciski->insertWidget(przyciski->indexOf(sbDrukuj) + 1, sbImport);

    paTree = mch::PanelDrzewa(*this, "paTree");

    connect(cbGprd, &EditorWidget::valueChanged, this, [this] { cbGprdPropertiesChange(); });
    connect(ckAktywne, &QCheckBox::toggled, this, [this] { ckAktywnePropertiesChange(); });
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    connect(sbImport, &QToolButton::clicked, this, [this] { sbImportClick(); });
}

TfmMszFilterTree *TfmMszLst::Drzewo() const
{
    return m_drzewo;
}

// Standing conditions go into Conditions, while the choice in the tree goes into FilterConditions
// in DodajWarunki. The operator travels as int and is cast back to vynWhereOperators here.
void TfmMszLst::warunekStaly(const QString &pole, int op, const QString &wartosc)
{
    rdMain->Conditions.insert({pole, TvynDbWhereConditions(vynWhereOperators(op), wartosc, QString(), false, false)});
}

// Sets the title, the picker's source, the standing conditions and the visible controls from the
// opener's parameters, and calls the base last, so that all of it is in place when the base runs.
void TfmMszLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · OBIEKTY · "));
    m_gniazda->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    m_gniazda->SetView(AppIF ? AppIF->Tables.Val(identyfikator("MI_GPRD")) : nullptr, QStringLiteral("KOD"), QString(),
                       QString());
    // Cleared by each mode in which the work-centre filter is not offered; the label and the combo
    // box are then hidden together below.
    bool filtrGniazd = true;
    // Any non-empty value counts, not just "1"; the list is then held to rows with GPRD_JEST equal
    // to 0.
    if (!parametr(QStringLiteral("GPRD_JEST")).isEmpty()) {
        warunekStaly(QStringLiteral("GPRD_JEST"), woEqual, kZeroMszLst);
        filtrGniazd = false;
    }
    if (IF && IF->Knf(QStringLiteral("PROGRAM_NAME")).toString() == u"ZUNO")
        filtrGniazd = false;
    utworzDrzewo();
    // The two branches split the objects by batch link: service mode lists those with FK_MSZ_PRT
    // filled in, every other mode those without it. One of the two conditions is always set.
    if (parametr(QStringLiteral("TRYB_SERWIS")) == AppLog::kJeden) {
        warunekStaly(QStringLiteral("FK_MSZ_PRT"), woIsNotNull, QString());
        filtrGniazd = false;
    } else {
        warunekStaly(QStringLiteral("FK_MSZ_PRT"), woIsNull, QString());
    }
    // The same parameter also drops "budynek" from the tree in utworzDrzewo, so the tree offers no
    // kind that this condition excludes.
    if (parametr(QStringLiteral("UKRYJ_BUDYNKI")) == AppLog::kJeden)
        warunekStaly(QStringLiteral("RODZAJ"), woNotEqual, QStringLiteral("3"));
    if (!filtrGniazd) {
        laGpd->hide();
        cbGprd->hide();
    }
    mch::ParametryObiektow(*this);
    mch::PokazZakladki(*this, kZakladkiMszLst);
    sbImport->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_URZ_DDJ"), QString()));
    WidokLiczby = QStringLiteral("V_MASZYNY_LICZBA");   // the footer's count without the contractors' joins
    TxfmLista::AfterCreate();
}

// The filter tree in the tree panel, made by its list-frame creator and loaded again there.
void TfmMszLst::utworzDrzewo()
{
    // The parameters are filled in before OsadzDrzewo, since the tree's constructor already reads
    // UKRYJ_BUDYNKI. They live in a member because the tree needs them for as long as it exists.
    if (parametr(QStringLiteral("UKRYJ_BUDYNKI")) == AppLog::kJeden)
        m_parametryDrzewa[QStringLiteral("UKRYJ_BUDYNKI")] = AppLog::kJeden;
    if (parametrInt(QStringLiteral("TERMINAL"), 0) == 1)
        m_parametryDrzewa[QStringLiteral("_@HIDE_BUTTONS")] = AppLog::kJeden;
    m_drzewo = mch::OsadzDrzewo<TfmMszFilterTree>("MI_MSZ_FILTER_TREE", m_parametryDrzewa, paTree);
    // Without this link a double click in the tree does nothing. When no tree was made, m_drzewo
    // stays null and DodajWarunki leaves the tree conditions out.
    if (m_drzewo)
        m_drzewo->Lista = this;
}

void TfmMszLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    bool liczba = false;
    // Only a positive whole number preselects a work centre: " 12 " gives 12, while "abc" fails
    // the conversion and the default "0" fails the range test.
    const int gniazdo = parametr(QStringLiteral("GPD_ID"), kZeroMszLst).trimmed().toInt(&liczba);
    if (liczba && gniazdo > 0) {
        m_gniazda->ChangeId(gniazdo);
        Refresh(0);
    }
    mch::NazwyPolDodatkowych(*this);
}

void TfmMszLst::RejestrujKontrolkiWarunkowe()
{
    // After the hand-over the pointer is empty, so a repeated call returns here and leaves the
    // existing WhereControls in place.
    if (!m_wlasneGniazda)
        return;
    TvynDbWhereControlMap2 kontrolki{
        {QStringLiteral("FK_GPRD"),
         TvynDbWhereControl2(m_wlasneGniazda.release(), vynSqlGlobal::woEqual, kZeroMszLst)}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

// Adds the active-only condition and the one from the focused tree node, then lets the base add
// its own. The node is read anew on every call, so the tree needs no copy of its choice in the
// list.
void TfmMszLst::DodajWarunki()
{
    using namespace vynSqlGlobal;
    mch::WarunekAktywnych(*this, ckAktywne);
    const vyn::widgets::TreeListNode *wezel = m_drzewo ? m_drzewo->treeMain->focusedNode() : nullptr;
    if (wezel) {
        int ewidencja = 0;
        int rekord = -1;
        TxfmTreeListaBazowa::GetNodeInfo(wezel, ewidencja, rekord);
        // A record of -1 marks a node without a record and filters nothing. Record 17 in register
        // 4 gives FK_TMS = 17. Code 0 in register 5 is a real value and gives RODZAJ = 0, so the
        // test is against -1 and not for a positive number.
        for (const PoleDrzewa &p : kPolaDrzewa)
            if (rekord != -1 && p.ewidencja == ewidencja)
                rdMain->FilterConditions.insert(
                    {QString::fromLatin1(p.pole),
                     TvynDbWhereConditions(woEqual, QString::number(rekord), QString(), false, false)});
    }
    TxfmListaBazowa::DodajWarunki();
}

void TfmMszLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, kZakladkiMszLst);
}

void TfmMszLst::cbGprdPropertiesChange()
{
    Refresh(0);
}

void TfmMszLst::ckAktywnePropertiesChange()
{
    Refresh(0);
}

void TfmMszLst::sbDrukujClick()
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    TAppMapa parametry;
    // The print is found by its name in the module's table of prints; if no entry carries that
    // name, nothing is printed.
    for (const TOpisWydruku &w : MchWydruki())
        if (qstrcmp(w.wydruk, "PI_MSZPRN") == 0)
            Drukuj(w, id, this, &parametry);
}

void TfmMszLst::sbImportClick()
{
    TAppMapa wartosci;
    TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · IMPORT OBIEKTÓW CMMS · ")},
                       {QStringLiteral("_@ALLOW_MAXIMIZE"), AppLog::kJeden},
                       {QStringLiteral("TABELA"), QStringLiteral("MASZYNY")}};
    if (AppIF)
        AppIF->Dialog(identyfikator("DI_IMPORT_EXCELL"), &wartosci, &parametry, nullptr);
    // The list is reloaded whatever the dialog returned, even when it was closed without
    // importing.
    Refresh(0);
}

#include "moc_ufmMszLst.cpp"
