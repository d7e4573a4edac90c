// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrtKjkLst.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKjkIlosci.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"
#include "uxfrWydrukOtwieracz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace w = vyn::widgets;

namespace {

// Runs the inspector's list, whose rows are batches while most actions concern the control named
// in the row's KJK_ID. Starting and finishing go through LogicObject, withdrawing and marking
// through named functions of IF, and a positive answer refreshes the list. zbuduj makes the
// buttons, filters and pages, AfterCreate sets rights and fixed conditions, and RamkiZalezne hangs
// the dependent lists on the pages. DodajWarunki turns the filter controls into conditions, and a
// change of the focused row reloads the procedure text.
const QString kZero = QStringLiteral("0");

bool tak(const QString &pytanie)
{
    // Without AppIF the question cannot be asked and the answer is no, so the action behind it
    // does not run.
    return AppIF && AppIF->Kom(pytanie, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
}

// A named function of a plug-in with the batch (and control) key; its integer answer.
int funkcja(const char *nazwa, std::initializer_list<std::pair<const char *, QString>> wartosci)
{
    // Without IF the answer is 0, which the callers treat as nothing done. An answer that cannot
    // be converted to a number becomes 0 as well.
    if (!IF)
        return 0;
    TvynParametry p;
    for (const auto &[klucz, wartosc] : wartosci)
        p.InsOvr(QLatin1String(klucz), wartosc);
    return IF->F(QLatin1String(nazwa), &p).toInt();
}

}   // namespace

TfmPrtKjkLst::TfmPrtKjkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrtKjkLst::TfmPrtKjkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrtKjkLst::~TfmPrtKjkLst() = default;

void TfmPrtKjkLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmPrtKjkLst", mfg::pbDodaj | mfg::pbEdytuj | mfg::pbKlonuj},
                    {{"ID", 60, false, false},
                     {"NUMER_PARTII", 120},
                     {"PRD_KOD", 120},
                     {"PRD_NAZWA", 200},
                     {"TERMIN_WAZNOSCI", 90, false},
                     {"KOD", 120, false},
                     {"DATA_WYSTAWIENIA", 90},
                     {"DATA_EWIDENCJI", 90, false},
                     {"KNT_KOD", 100},
                     {"KNT_NAZWA", 200, false},
                     {"PRT_ILOSC_PRZYJETA_KJK", 80, true, true, "cxerIlosc"},
                     {"JM_SYMBOL", 40},
                     {"SKONTROLOWANO", 100, true, true, "erKjkStatus"},
                     {"KJK_KOD", 120},
                     {"KJK_DATA_WYSTAWIENIA", 90},
                     {"KJK_DATA_KONTROLI", 90},
                     {"KJK_UWAGI", 200},
                     {"DEW2_KOD", 120},
                     {"DEW2_DATA_EWIDENCJI", 90},
                     {"DEW2_DATA_WYSTAWIENIA", 90},
                     {"UZT_KOD", 80}});
    // Each button is placed after the one made before it, so the order of these calls is the order
    // on the toolbar.
    btKontrola = PrzyciskZaPoleceniem(*this, sbDrukuj, "btKontrola", "Rozpocznij", "Rozpocznij kontrolę jakości");
    btZakoncz = PrzyciskZaPoleceniem(*this, btKontrola, "btZakoncz", "Zakończ", "Zakończ kontrole jakości");
    btOznacz = PrzyciskZaPoleceniem(*this, btZakoncz, "btOznacz", "Oznacz jako", "Oznaczenie partii kontrolowanej");
    sbDoBrudnopisu =
        PrzyciskZaPoleceniem(*this, btOznacz, "sbDoBrudnopisu", "Wycofaj", "Wycofanie zakończenia kontroli partii");
    connect(btKontrola, &QToolButton::clicked, this, [this] { btKontrolaClick(); });
    connect(btZakoncz, &QToolButton::clicked, this, [this] { btZakonczClick(); });
    connect(btOznacz, &QToolButton::clicked, this, [this] { btOznaczClick(); });
    connect(sbDoBrudnopisu, &QToolButton::clicked, this, [this] { sbDoBrudnopisuClick(); });
    sbUsun->setToolTip(QStringLiteral("Usuń dokument kontroli jakości"));
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });

    laFilter->setText(QStringLiteral("Magazyn"));
    cbFk_Mgz = vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Mgz"), w::EditKind::ComboBox);
    cbFk_Mgz->setParent(paFilters);
    cbFk_Mgz->setMinimumWidth(180);
    ckSkontrolowano = new QCheckBox(QStringLiteral("Pokazuj tylko nieskontrolowane partie"), paFilters);
    ckSkontrolowano->setObjectName(QStringLiteral("ckSkontrolowano"));
    // Ticked before its signal is connected further down; the other way round this would already
    // call Refresh while the form is being built.
    ckSkontrolowano->setChecked(true);
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    // The combo goes right after the label and the box right after the combo. The cast relies on
    // paFilters having a QHBoxLayout.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, cbFk_Mgz);
    filtry->insertWidget(filtry->indexOf(cbFk_Mgz) + 1, ckSkontrolowano);
    paFilters->show();
    connect(ckSkontrolowano, &QCheckBox::toggled, this, [this] { Refresh(0); });
    connect(cbFk_Mgz, &w::EditorWidget::valueChanged, this, [this] { Refresh(0); });

    tsProcedura = StronaSzczegolow(pcDetails, 0, "tsProcedura", "Procedura");
    tsWyniki = StronaSzczegolow(pcDetails, 1, "tsWyniki", "Wyniki kontroli");
    tsPartie = StronaSzczegolow(pcDetails, 2, "tsPartie", "Partie");
    meProcedura = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meProcedura"), w::EditKind::Memo);
    meProcedura->setReadOnly(true);
    tsProcedura->layout()->addWidget(meProcedura);
    pcDetails->setCurrentWidget(tsProcedura);
    // The text belongs to the row, so it is read again whenever the focus moves to another one.
    connect(tvMain, &w::GridTableView::focusedRowChanged, this, [this] { PokazProcedure(); });
}

bool TfmPrtKjkLst::prawo() const
{
    return LogCommon::Uprawnienie(kjk::kPrawo, QStringLiteral("UPRAWNIENIA_MODULY"));
}

void TfmPrtKjkLst::AfterCreate()
{
    const bool wolno = prawo();
    // Without the right the buttons that change a control disappear; printing stays, as it changes
    // nothing.
    for (QToolButton *b : {btKontrola, btOznacz, btZakoncz, sbDoBrudnopisu, sbUsun})
        b->setVisible(wolno);
    // Fixed conditions, independent of the filter bar: both must hold for a batch to be listed.
    // They are set before the base class's AfterCreate runs.
    for (const auto &[pole, wartosc] : {std::pair{"PRT_KONTROLA_JAKOSCI", "1"}, std::pair{"STATUS", "2"}})
        rdMain->Conditions.insert(
            {QLatin1String(pole),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QLatin1String(wartosc), QString(), false, false)});
    {
        // Presetting the combo is no user's change: no refresh before the list is made.
        const QSignalBlocker cisza(cbFk_Mgz);
        m_magazyny = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZero, true);
        m_magazyny->SetView(vyn::views::Tabela(IDX("MI_MGZ")), QStringLiteral("KOD"), QString(), QString());
        if (AppData)
            m_magazyny->ChangeId(AppLog::vynIntValue(&AppData->Magazyn(), QStringLiteral("ID"), 0));
    }
    // With a single entry there is nothing to choose: a count of 1 disables the combo, 2 or more
    // enable it.
    if (auto *lista = cbFk_Mgz->findChild<QComboBox *>())
        cbFk_Mgz->setEnabled(lista->count() > 1);
    mfg::TytulDomyslny(*this, " · KONTROLA JAKOŚCI · ");
    TxfmLista::AfterCreate();
    // Fills the memo for the row the list starts on, without waiting for a change of focus.
    PokazProcedure();
}

// Registers the defects and the split-off batches as lists that depend on the control, not on the
// batch: both take KJK_ID of the current row as their master value and match it with FK_KJK or
// FK_PRT_KJK.
void TfmPrtKjkLst::RamkiZalezne()
{
    // Created once and kept, so a repeated call does not replace the tabs object.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    const bool wolno = prawo();
    const struct
    {
        int ramka, logika;
        QWidget *strona;
        const char *fk;
    } tabele[] = {{IDX("MI_W2K"), IDX("MI_W2K"), tsWyniki, "FK_KJK"},
                  {IDX("MI_PRT_KONTROLA"), IDX("MI_PRT"), tsPartie, "FK_PRT_KJK"}};
    for (const auto &t : tabele) {
        // A list frame that is not registered is skipped; its page stays without a list and the
        // other one is still set up.
        if (!AppIF->ListFrames.Exs(t.ramka))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(t.fk)},
                           {QStringLiteral("_@MASTERFIELD"), QStringLiteral("KJK_ID")}};
        // Hiding the buttons on this form alone would leave the dependent lists editable, so the
        // missing right is passed on to them too.
        if (!wolno) {
            parametry[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
            parametry[QStringLiteral("_@HIDE_BUTTONS")] = QStringLiteral("1");
        }
        Zakladki->RejestrujRamke(dsMain.get(), t.ramka, t.logika, t.ramka, parametry, t.strona,
                                 LogCommon::GetTabIndex(pcDetails, t.strona), QStringLiteral("KJK_ID"));
    }
}

void TfmPrtKjkLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // Keeps rows with SKONTROLOWANO below 1: 0 is listed, 1 is left out. With the box cleared no
    // condition is added and both appear.
    if (ckSkontrolowano->isChecked())
        rdMain->FilterConditions.insert(
            {QStringLiteral("SKONTROLOWANO"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("1"), QString(), false, false)});
    // isHidden tells whether the panel itself was hidden, not whether it is on screen yet, so the
    // warehouse also counts before the form is shown. m_magazyny is null until AfterCreate has
    // made it.
    if (!paFilters->isHidden() && m_magazyny)
        rdMain->FilterConditions.insert(
            {QStringLiteral("FK_MGZ"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(m_magazyny->GetId()), QString(), false,
                                   false)});
}

QString TfmPrtKjkLst::pole(const QString &nazwa)
{
    const int id = BiezaceId();
    if (id < 1)
        return QString();
    // Reads the row from the view by its key, so fields that are not among the columns, such as
    // FK_PRD_WKG and KJK_ID, can be had too.
    const auto wiersz = vyn::views::RekordKlucza(View, QString::number(id));
    return AppLog::vynValue(&wiersz, nazwa);
}

void TfmPrtKjkLst::PokazProcedure()
{
    QString procedura;
    const int grupa = kjk::Liczba(pole(QStringLiteral("FK_PRD_WKG")));
    // Without a group or its table the text stays empty and the memo is cleared, so the procedure
    // of the previous row never remains on display.
    if (TvynTable *grupy = grupa > 0 ? vyn::views::Tabela(IDX("MI_WKG")) : nullptr)
        grupy->SelectFieldPk(procedura, QStringLiteral("PROCEDURA"), QString::number(grupa));
    meProcedura->setValue(procedura);
}

void TfmPrtKjkLst::btKontrolaClick()
{
    const int id = BiezaceId();
    if (id < 1 || !LogicObject)
        return;
    // The batch key is the only value given; the logic object fills in the rest of the new
    // control.
    TAppMapa wartosci{{QStringLiteral("FK_PRT"), QString::number(id)}};
    TAppMapa params;
    if (LogicObject->Dodaj(&params, &wartosci, this) > 0)
        Refresh(0);
}

void TfmPrtKjkLst::btZakonczClick()
{
    const int id = BiezaceId();
    if (id < 1 || !LogicObject || !tak(QStringLiteral("Czy na pewno zakończyć kontrolę jakości wybranej partii?")))
        return;
    TAppMapa params, wynik;
    // The slot takes the key of the batch, not of the control. A result of 0, as for a batch
    // without a control, leaves the list as it is.
    if (LogicObject->Operacja(sloty::kjk::kZakonczKontrole, &params, this, id, &wynik) > 0)
        Refresh(0);
}

void TfmPrtKjkLst::sbDoBrudnopisuClick()
{
    const int id = BiezaceId();
    if (id < 1 || !tak(QStringLiteral("Czy na pewno wycofać zakończenie kontroli partii?")))
        return;
    // "ID" is again the batch key; the function finds the control by it.
    if (funkcja("Kjk_Brudnopis", {{"ID", QString::number(id)}}) > 0)
        Refresh(0);
}

void TfmPrtKjkLst::btOznaczClick()
{
    const int id = BiezaceId();
    const QString kontrola = pole(QStringLiteral("KJK_ID"));
    if (id < 1 || kjk::Liczba(kontrola) <= 0)
        return;
    // Marking needs both keys, hence the check above for a row that has a control. The positive
    // answer is handed to Refresh, where the other buttons pass 0.
    if (const int t = funkcja("Prt_Oznacz_Jako", {{"PRT_ID", QString::number(id)}, {"KJK_ID", kontrola}}); t > 0)
        Refresh(t);
}

void TfmPrtKjkLst::sbDrukujClick()
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    TAppMapa params;
    // The report is asked for by the batch key, so a row without a control is not stopped here.
    Drukuj(QStringLiteral("PI_KJKRAPORT"), id, QStringLiteral("MI_PRTKJK"), QStringLiteral("Raport kontroli jakości"),
           this, &params);
}

// Swaps the key before deleting: the list hands over a batch, but the control is what goes. For
// batch 12 with KJK_ID 40 the base class gets 40; passing 12 on would aim at whatever control has
// that number. KJK_ID comes from the current row, so id has to be that row's key. A batch without
// a control gives 0 and nothing is deleted.
int TfmPrtKjkLst::UsunRekord(int id, TAppMapa *params)
{
    if (id < 1)
        return 0;
    const int kontrola = kjk::Liczba(pole(QStringLiteral("KJK_ID")));
    if (kontrola <= 0)
        return 0;
    return TxfmLista::UsunRekord(kontrola, params);
}

#include "moc_ufmPrtKjkLst.cpp"
