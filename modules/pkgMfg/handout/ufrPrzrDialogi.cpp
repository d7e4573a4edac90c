// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrzrDialogi.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFormularz.h"
#include "uxfmListaBazowa.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Pozycja;

namespace {


// A missing map reads like a missing key: both give an empty text.
QString parametrDialogu(const TAppMapa *params, const char *klucz)
{
    return params ? AppLog::vynValue(params, QLatin1String(klucz)).trimmed() : QString();
}

// A list frame of the identifier (no logic object unless given) placed in the item, filling it.
TxfmListaBazowa *osadzListe(int n, int logika, TAppMapa &params, w::LayoutItem *gdzie)
{
    // Null when the program interface is missing or the list is not registered. The panel then
    // stays empty and the dialog still opens, so callers must expect a null list.
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return nullptr;
    // The list is given the address of the caller's map. The dialogs pass their own members, which
    // outlive the lists because the destructors delete those first.
    auto *l = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(n, logika, n, &params, gdzie));
    if (l)
        gdzie->setControl(l);
    return l;
}

// The 300 is the least width of a panel; the terminal dialog lowers it to 200 for its only list.
w::LayoutItem *panelListy(w::LayoutGroup *grupa, const char *nazwa)
{
    w::LayoutItem *p = Pozycja(grupa, QLatin1String(nazwa), QString(), nullptr);
    p->setCaptionVisible(false);
    p->setFillsVertically(true);
    p->setMinimumWidth(300);
    return p;
}

}   // namespace

// ---- the two panels ----

TfrSurowcePracownikowDlg::TfrSurowcePracownikowDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSurowcePracownikowDlg"));
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    auto *panele = new w::LayoutGroup(QStringLiteral("lcgPanele"), w::LayoutGroup::Horizontal);
    lciLeft = panelListy(panele, "lciLeft");
    lciRight = panelListy(panele, "lciRight");
    lcMainGroupControls->addItem(panele, 1);
}

TfrSurowcePracownikowDlg::~TfrSurowcePracownikowDlg()
{
    // The lists go first: their last signals must not reach a dialog half destroyed.
    delete m_lewa.data();
    // The QPointer is null if the list has already been destroyed elsewhere, and deleting null
    // does nothing.
    delete m_prawa.data();
}

void TfrSurowcePracownikowDlg::PrzypiszKontrolki()
{}

// The lists are made here and not in the constructor, because PrawaLista and ParametryPrawej are
// pure virtual in this class and the derived versions cannot be reached while the base is being
// constructed.
void TfrSurowcePracownikowDlg::AfterCreate()
{
    lciLeft->setCaption(QString());
    lciRight->setCaption(QString());
    const QString mgz = parametrDialogu(Params, "MGZ_ID");
    const QString pozycje = parametrDialogu(Params, "ID_ZPRPZ_LST");
    m_parametryLewej = {{QStringLiteral("_@TITLE"), QStringLiteral(" · SUROWCE · ")},
                        {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRACOWNICY_REZERWACJE_ZPRPZ")},
                        {QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                        {QStringLiteral("_@MULTISELECT"), AppLog::kJeden},
                        {QStringLiteral("MGZ_ID"), mgz},
                        {QStringLiteral("ID_ZPRPZ_LST"), pozycje}};
    m_lewa = osadzListe(IDX("MI_ZPRPZSUR"), -1, m_parametryLewej, lciLeft);
    // The derived dialog's parameters come first and the shared ones are added to them. The two
    // sets have no key in common, so neither replaces a value of the other.
    m_parametryPrawej = ParametryPrawej();
    m_parametryPrawej.insert({{QStringLiteral("_@TITLE"), QStringLiteral(" · POBRANE SUROWCE · ")},
                              {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRACOWNICY_REZERWACJE_PRZR")},
                              {QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                              {QStringLiteral("MGZ_ID"), mgz},
                              {QStringLiteral("PRC_COMBO"), AppLog::kJeden}});
    const int prawa = PrawaLista();
    // The hand-outs list gets its logic object, which its DodajRekord needs to add a record. The
    // reservations list gets -1, none.
    m_prawa = osadzListe(prawa, prawa == IDX("MI_PRZR") ? prawa : -1, m_parametryPrawej, lciRight);
    TxfrDialog::AfterCreate();
    // A width of 800 grows to 1000 and one of 1200 stays; the height becomes 700 in either case.
    resize(std::max(width(), 1000), 700);
}

int TfrPrzrDlg::PrawaLista() const
{
    return IDX("MI_PRZR");
}

TxfrDialog::TMapa TfrPrzrDlg::ParametryPrawej()
{
    // Each call draws a new id, so it must be called once per opening, as AfterCreate does. TempId
    // is empty before that. The right list filters by this id and passes it on with each drop,
    // which keeps the rows of two openings apart.
    m_tempId = AppLog::GenId(QStringLiteral("G_TEMP_ID"));
    return {{QStringLiteral("TEMP_ID"), m_tempId}};
}

int TfrRzwPrcDlg::PrawaLista() const
{
    return IDX("MI_RZWPRC");
}

TxfrDialog::TMapa TfrRzwPrcDlg::ParametryPrawej()
{
    // The same item keys as on the left, so both panels deal with the same order items.
    return {{QStringLiteral("ID_ZPRPZ_LST"), parametrDialogu(Params, "ID_ZPRPZ_LST")}};
}

// ---- the terminal's consumption ----

TfrPrzrTrmDlg::TfrPrzrTrmDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrzrTrmDlg"));
    stxTytul->setText(QStringLiteral(" · ZUŻYCIE · "));
    stxTytul->adjustSize();
    auto *lewa = new w::LayoutGroup(QStringLiteral("lcgLeft"), w::LayoutGroup::Vertical);
    lciGrid = panelListy(lewa, "lciGrid");
    lciGrid->setMinimumWidth(200);
    lcMainGroupControls->addItem(lewa, 1);
}

TfrPrzrTrmDlg::~TfrPrzrTrmDlg()
{
    // Deleted before the dialog's members, so the list never outlives the parameter map it was
    // given.
    delete m_lista.data();
}

void TfrPrzrTrmDlg::AfterCreate()
{
    // Passes "NULL" for a missing key, which the list turns into a condition no row meets. With
    // worker 5 and no item the grid is empty; it does not show all of that worker's rows.
    const auto klucz = [this](const char *nazwa) {
        const QString k = parametrDialogu(Params, nazwa);
        return k.isEmpty() ? QStringLiteral("NULL") : k;
    };
    m_parametryListy = {{QStringLiteral("_@HIDE_BUTTONS"), AppLog::kJeden},
                        {QStringLiteral("_@HIDE_TITLE"), AppLog::kJeden},
                        {QStringLiteral("ZUZYCIE_TERMINAL"), AppLog::kJeden},
                        {QStringLiteral("FK_PRZR_PRC"), klucz("PRC_ID")},
                        {QStringLiteral("FK_PRZR_ZPRPZ"), klucz("FK_ZPRPZ")}};
    // The -1 leaves the list without a logic object, so it only shows rows here.
    m_lista = osadzListe(IDX("MI_PRZR"), -1, m_parametryListy, lciGrid);
    if (m_lista) {
        m_lista->resize(200, m_lista->height());
        // Neither a row change nor a double click does anything here.
        disconnect(m_lista->tvMain, &w::GridTableView::focusedRowChanged, nullptr, nullptr);
        m_lista->OnRecordDblClick = [](QObject *) {};
    }
    TxfrDialog::AfterCreate();
}

#include "moc_ufrPrzrDialogi.cpp"
