// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMdnDlg.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLogProcedura.h"
#include "uBomListy.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "ufmMdnLst.h"
#include "uxfmListaBazowa.h"

#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
using mdn::kSkladnik;
using mdn::kTabela;
using mdn::kZmienna;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// The entry in which both named functions of LogMdn return the key of the table they found.
const QString kMdfId = QStringLiteral("MDF_ID");

// Finds a view by the text of its identifier. The result is null without the application
// interface.
TvynView *widok(const char *identyfikator)
{
    return AppIF ? AppIF->Views.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

QPushButton *przycisk(const char *nazwa, const char *tekst, int szerokosc)
{
    // The captions hold Polish letters, so they are read as UTF-8. The object names are plain
    // ASCII, for which Latin-1 is enough.
    auto *b = new QPushButton(QString::fromUtf8(tekst));
    b->setObjectName(QLatin1String(nazwa));
    b->setFixedSize(szerokosc, 25);
    return b;
}

// The ids of the variables' names, through the configuration's named function; 0 for an unknown
// name, which matches no variable.
QString idZmiennych(const QString &nazwy)
{
    QStringList id;
    // Empty parts are dropped and the names trimmed, so "A, ,B" still asks about a blank name but
    // "A,,B" about two names only.
    for (const QString &nazwa : nazwy.split(u',', Qt::SkipEmptyParts)) {
        TvynParametry p(kZmienna, nazwa.trimmed());
        // With A known as 4 and B unknown, "A,B" becomes "4,0". The 0 keeps the list valid for the
        // IN condition without adding a variable.
        id << QString::number(IF ? IF->F(QStringLiteral("Knf_Id_Zmiennej"), &p).toInt() : 0);
    }
    return id.join(u',');
}

}   // namespace

// Builds the controls and connects them, but the variables' picker object and the list come only
// in AfterCreate. A slot may therefore run before they exist, which is why zmienna() and the
// refreshing methods test for null.
TfrMdnDlg::TfrMdnDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frMdnDlg"));
    stxTytul->setText(QStringLiteral(" · TABELA ZUŻYCIA · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);

    cbZmienne = Edytor<w::ComboBoxEdit>(QStringLiteral("cbZmienne"), w::EditKind::ComboBox);
    cbZmienne->setFixedWidth(174);
    cbMacierze = Edytor<w::ComboBoxEdit>(QStringLiteral("cbMacierze"), w::EditKind::ComboBox);
    cbMacierze->setFixedWidth(205);
    btGenerujMacierz = przycisk("btGenerujMacierz", "Generuj tabele zużycia", 147);
    btDodajTabele = przycisk("btDodajTabele", "Dodaj tabele", 75);
    btListaTabel = przycisk("btListaTabel", "Lista tabel", 75);

    auto *gora = new w::LayoutGroup(QStringLiteral("lcgGora"), w::LayoutGroup::Horizontal);
    Pozycja(gora, QStringLiteral("Zmienne"), QStringLiteral("Zmienne"), cbZmienne);
    Pozycja(gora, QStringLiteral("Macierze"), QStringLiteral("Tabele"), cbMacierze);
    // Each button's layout item takes its name from the button: btGenerujMacierz sits in
    // "lcibtGenerujMacierz", the name by which wlacz finds it. Renaming a button breaks that
    // search.
    for (QPushButton *b : {btGenerujMacierz, btDodajTabele, btListaTabel})
        Pozycja(gora, b->objectName(), QString(), b)->setCaptionVisible(false);
    lcMainGroupControls->addItem(gora);
    lciGridMdn = new w::LayoutItem(QStringLiteral("lciGridMdn"), QString());
    lciGridMdn->setCaptionVisible(false);
    lciGridMdn->setFillsVertically(true);
    lcMainGroupControls->addItem(lciGridMdn, 1);

    // The usage tables that have at least one symbol.
    m_macierze = std::make_unique<TvynComboBoxId2>(cbMacierze, QStringLiteral("0"), false);
    // Only the source is set here; AfterCreate fills the picker.
    m_macierze->SetViewNoFill(widok("MI_MDF"), QStringLiteral("KOD"), QStringLiteral(" WHERE ILOSC_PRZEDZIALOW > 0"),
                              QStringLiteral("KOD"));

    connect(btGenerujMacierz, &QPushButton::clicked, this, &TfrMdnDlg::btGenerujMacierzClick);
    connect(btDodajTabele, &QPushButton::clicked, this, &TfrMdnDlg::btDodajTabeleClick);
    connect(btListaTabel, &QPushButton::clicked, this, &TfrMdnDlg::btListaTabelClick);
    connect(cbZmienne, &w::EditorWidget::valueChanged, this, &TfrMdnDlg::UkladPoZmianieZmiennej);
    connect(cbMacierze, &w::EditorWidget::valueChanged, this, &TfrMdnDlg::OdswiezGridMdn);
    resize(1019, 500);
}

// Defined here, where the included headers make the picker's class complete, as the unique_ptr
// members need in order to delete their objects.
TfrMdnDlg::~TfrMdnDlg() = default;

// The order matters: both pickers are ready before the list is made from their values, and the
// list is there before the layout step refreshes it.
void TfrMdnDlg::AfterCreate()
{
    m_macierze->Fill();
    // Id 0 means no table is chosen yet.
    m_macierze->ChangeId(0);
    TvynView *zmienne = widok("MI_ZMNN");
    m_zmienne = std::make_unique<TvynComboBoxId2>(cbZmienne, QStringLiteral("0"), false);
    if (zmienne) {
        // Limits the picker to the variables passed in ZMIENNE: ids "4,7" leave those two to
        // choose from.
        const TvynConditions warunki{
            {QStringLiteral("ID"),
             TvynDbWhereConditions(vynSqlGlobal::woIn,
                                   idZmiennych(bom::Parametr(Params, QStringLiteral("ZMIENNE"), {})), QString(), false,
                                   false)}};
        m_zmienne->SetView(zmienne, QStringLiteral("ZMIENNA_OPIS"), zmienne->MakeWhere(&warunki, QString()),
                           QStringLiteral("ID"));
    }
    UtworzListe();
    UkladPoZmianieZmiennej();   // as when the picker is first filled
    TxfrDialog::AfterCreate();
}

QString TfrMdnDlg::zmienna() const
{
    // The empty text means that no variable is chosen, or that the picker does not exist yet.
    return m_zmienne && m_zmienne->GetId() > 0 ? m_zmienne->GetValue(kZmienna) : QString();
}

QString TfrMdnDlg::skladnik() const
{
    // The component comes from the dialog's parameters, so unlike the variable it is not chosen
    // here.
    return bom::Parametr(Params, kSkladnik);
}

// Switches one layout item by its name. An unknown name changes nothing and gives no message, so
// the names must match those given in the constructor.
void TfrMdnDlg::wlacz(const char *pozycja, bool wlaczona)
{
    if (auto *p = findChild<w::LayoutItem *>(QLatin1String(pozycja)))
        p->setEnabled(wlaczona);
}

void TfrMdnDlg::UtworzListe()
{
    const int mdn = IDX("MI_MDN");
    if (!AppIF || !AppIF->ListFrames.Exs(mdn))
        return;
    // The list starts with the same component, variable and table that OdswiezGridMdn sends later,
    // so its first content agrees with the pickers.
    m_parametryListy = {{QStringLiteral("_@FK_FIELD"), kTabela},
                        {QStringLiteral("_@FK_VALUE"), QString::number(m_macierze->GetId())},
                        {kSkladnik, skladnik()},
                        {kZmienna, zmienna()},
                        {bom::kTransakcja, bom::kJeden},
                        {QStringLiteral("_@HIDE_TITLE"), bom::kJeden}};
    // Lista stays null when there is no list or it is of another type; the methods that use it
    // test for that.
    Lista = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(mdn, mdn, mdn, &m_parametryListy, this));
    if (!Lista)
        return;
    lciGridMdn->setControl(Lista);
    OdswiezGridMdn();
}

// Called whenever the table changes and at the end of each full layout pass, to bring the list in
// line with the pickers.
void TfrMdnDlg::OdswiezGridMdn()
{
    if (!Lista)
        return;
    TAppMapa w{{kSkladnik, skladnik()}, {kZmienna, zmienna()}, {kTabela, QString::number(m_macierze->GetId())}};
    // The conditions must be set before Refresh, or the query would still run with the previous
    // variable and table.
    Lista->ExecCmd(QStringLiteral("aktualizuj_warunki"), &w);
    Lista->Refresh(0);
}

void TfrMdnDlg::OdswiezComboMacierze()
{
    // Without a chosen variable the tables' picker keeps the condition it has.
    if (!m_zmienne || m_zmienne->GetId() < 1 || zmienna().isEmpty())
        return;
    // The chosen variable enters by its integer key only: no text of it is pasted into the SQL.
    TvynView *zmienne = widok("MI_ZMNN");
    if (!zmienne)
        return;
    // Offers the global tables, whose ZMIENNA is empty, and those bound to the chosen variable.
    // The brackets around the OR keep the demand for at least one symbol valid for both kinds.
    m_macierze->ChangeWhere(QStringLiteral(" WHERE ILOSC_PRZEDZIALOW > 0 AND (ZMIENNA = '' OR ZMIENNA IN (SELECT "
                                           "ZMIENNA FROM %1 WHERE ID = %2))")
                                .arg(zmienne->getName())
                                .arg(m_zmienne->GetId()));
}

// Decides what the user may do for the chosen variable, from the usage data already stored. It
// runs after every change that can alter the answer: another variable, a new table, a visit to the
// tables' list.
void TfrMdnDlg::UkladPoZmianieZmiennej()
{
    TvynView *tabele = vyn::views::Tabela(IDX("MI_MDF"));
    // With no usage table at all there is nothing to choose, generate or show, so the three items
    // are switched off. Adding the first table runs this method again and lifts the block.
    if (!tabele || !tabele->RecExists(QString())) {
        for (const char *p : {"lciMacierze", "lcibtGenerujMacierz", "lciGridMdn"})
            wlacz(p, false);
        return;
    }
    // Both questions share these parameters. The first adds MDF_ID only when it answers true, so
    // the entry is still free for the second. FK_RCP is needed by the second alone.
    TvynParametry p(kZmienna, zmienna());
    p.Ins(kSkladnik, skladnik());
    p.Ins(QStringLiteral("FK_RCP"), bom::Parametr(Params, QStringLiteral("FK_RCP")));
    // The starting state is that of a variable with no data in the recipe: a table may be picked
    // and generated, and the list is off.
    bool macierz = true, przycisk = true, lista = false;
    // Say table 3 is found. If this component has its data, the picker and the button are off and
    // the list is on. If only another component of the recipe has them, the picker is held at 3,
    // but generating stays possible, so one recipe keeps one table per variable.
    if (IF->F(QStringLiteral("Mdn_Zmienna_Skladnik_Posiada_Macierz_Dane"), &p).toBool())
        macierz = przycisk = false, lista = true;
    else if (IF->F(QStringLiteral("Mdn_Zmienna_Podpieta_Pod_Inny_Skladnik_Receptury"), &p).toBool())
        macierz = false, lista = true;
    // The picker's condition is renewed before the table is set, so ChangeId works on the tables
    // that belong to the new variable.
    OdswiezComboMacierze();
    // MDF_ID is read only when one of the questions answered true, since otherwise the entry does
    // not exist.
    if (!macierz)
        m_macierze->ChangeId(p.Val(kMdfId).toInt());
    wlacz("lciMacierze", macierz);
    wlacz("lcibtGenerujMacierz", przycisk);
    wlacz("lciGridMdn", lista);
    // Comes last, so the list takes the table's key as just set above.
    OdswiezGridMdn();
}

void TfrMdnDlg::btGenerujMacierzClick()
{
    // The procedure receives the variable, the component and the table as the pickers show them at
    // this moment.
    const int wynik = AppLog::Procedura(IDX("SPI_P_MDN_GENERUJ"),
                                        {{QStringLiteral("PI_ZMIENNA"), zmienna()},
                                         {QStringLiteral("PI_SRC_ID"), skladnik()},
                                         {QStringLiteral("PI_MDF_ID"), QString::number(m_macierze->GetId())}});
    // A result below 1 is a failure: the message appears and the controls stay as they were, so
    // the user can choose again.
    if (wynik < 1) {
        AppIF->Kom(QStringLiteral("Macierz nie została wygenerowana."), vynKmn::kmnInformacja);
        return;
    }
    // Once the data exist, the choice behind them is closed. UkladPoZmianieZmiennej does not touch
    // the variables' item, so that one stays off while the dialog is open.
    for (const char *p : {"lciMacierze", "lciZmienne", "lcibtGenerujMacierz"})
        wlacz(p, false);
    wlacz("lciGridMdn", true);
    // A new query is enough, as the list's conditions already follow the pickers.
    if (Lista)
        Lista->Refresh(0);
}

void TfrMdnDlg::btDodajTabeleClick()
{
    if (TLog *log = AppIF->Logs.Val(IDX("MI_MDF"))) {
        // The parameters are empty, so the new table is not preset to the variable chosen in this
        // dialog.
        TAppMapa params, wartosci;
        log->Dodaj(&params, &wartosci, this);
    }
    // Runs whether or not a table was saved, as the state is worked out afresh from the stored
    // data.
    UkladPoZmianieZmiennej();
}

void TfrMdnDlg::btListaTabelClick()
{
    const int mdf = IDX("MI_MDF");
    TAppMapa p{{QStringLiteral("_@CANCEL_BUTTON_CAPTION"), QStringLiteral("Zamknij")}};
    AppIF->fmLista(mdf, false, mdf, mdf, &p, this);
    // Tables may have been added, changed or deleted in the list, so the pickers and the items are
    // worked out again.
    UkladPoZmianieZmiennej();
}
