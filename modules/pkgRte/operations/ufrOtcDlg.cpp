// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOtcDlg.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogOtc.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Lets the user pick an operation from a list or enter a new one, with one of the two panels
// enabled at a time. Moving through the list copies the focused operation into the entry fields,
// so a new one can start from it. Saving runs from the operation to its work-centre type and on to
// the employee group, making whichever of the two was typed but does not exist yet. The saved
// operation is then refreshed in the list, and the dialog returns to list mode. Confirming works
// from the list alone and leaves the chosen key in Params under ID_OTC.
constexpr int kSekundy = 3;

void informacja(const QString &tekst)
{
    AppIF->Kom(tekst, vynKmn::kmnInformacja, kSekundy);
}

// Gives null for a missing editor or one whose input is not a QComboBox; the callers check for it.
QComboBox *listaOf(const w::ComboBoxEdit *cb)
{
    return cb ? qobject_cast<QComboBox *>(cb->inputWidget()) : nullptr;
}

// The trimmed text counts, whether it was chosen or typed, so a code of spaces alone is the same
// as none.
QString wpisany(const w::ComboBoxEdit *cb)
{
    const QComboBox *c = listaOf(cb);
    return c ? c->currentText().trimmed() : QString();
}

// The id of the entry the combo shows: the one whose code is the text in its edit field (a code
// typed by hand that the list holds is that entry); 0 when the text names none.
int wybrany(const w::ComboBoxEdit *cb)
{
    const QComboBox *c = listaOf(cb);
    if (!c)
        return 0;
    // The text is searched instead of reading the current index, because typing into an editable
    // combo does not move the index. Case matters: "abc" does not find "ABC" and is treated as a
    // new code.
    const int i = c->findText(wpisany(cb), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return i < 0 ? 0 : c->itemData(i).toInt();
}

// The id combo over the codes of the identifier's table that also takes a code typed by hand;
// nothing chosen at first, typing possible however few rows there are.
std::unique_ptr<TvynComboBoxId2> listaKodow(w::ComboBoxEdit *cb, const char *identyfikator)
{
    auto c = std::make_unique<TvynComboBoxId2>(cb, rte::kZero, true);
    c->SetProperty(QStringLiteral("DROP_DOWN_LIST_STYLE"), QStringLiteral("LS_EDIT_LIST"));
    c->SetView(vyn::views::Tabela(AppIF->IConst(QLatin1String(identyfikator))), rte::kKod, QString(), rte::kKod);
    if (QComboBox *lista = listaOf(cb)) {
        lista->setEditable(true);
        // Without NoInsert, pressing Enter would add the typed text as an entry with no id, and
        // wybrany would find it and return 0.
        lista->setInsertPolicy(QComboBox::NoInsert);
        // Index and text are both cleared, so an untouched combo gives an empty code and not the
        // first row.
        lista->setCurrentIndex(-1);
        lista->setEditText(QString());
    }
    cb->setEnabled(true);
    return c;
}

// Selects the id's entry, its code shown even where a text typed over the same entry hid it.
void pokaz(TvynComboBoxId2 *lista, const w::ComboBoxEdit *cb, int id)
{
    // The list can report a focus change before AfterCreate has made the bindings.
    if (!lista)
        return;
    if (QComboBox *c = listaOf(cb))
        c->setCurrentIndex(-1);
    lista->ChangeId(id);
}

int systemowa(const char *stala)
{
    return AppLog::System(QLatin1String(stala));
}

QPushButton *przycisk(QWidget *rodzic, const char *nazwa, const QString &tytul)
{
    auto *b = new QPushButton(tytul, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    return b;
}

}   // namespace

// Builds the whole layout, but not the list and the combos' bindings; those wait for AfterCreate.
TfrOtcDlg::TfrOtcDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOtcDlg"));
    stxTytul->setText(QStringLiteral(" · ETAPY · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);

    btGrid = przycisk(this, "btGrid", QStringLiteral("Wybierz operację z listy"));
    btNowe = przycisk(this, "btNowe", QStringLiteral("Dodaj nową operację"));
    auto *grupa = new QButtonGroup(this);
    // The button group is exclusive by default, so checking one button releases the other and a
    // click on the checked one leaves it checked.
    for (QPushButton *b : {btGrid, btNowe}) {
        b->setCheckable(true);
        grupa->addButton(b);
    }
    btGrid->setChecked(true);
    btZapisz = przycisk(this, "btZapisz", QStringLiteral("Zapisz"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    cbTgn = Edytor<w::ComboBoxEdit>(QStringLiteral("cbTgn"), w::EditKind::ComboBox);
    meIloscGniazd = vyn::views::Kalkulator(QStringLiteral("meIloscGniazd"), "cxerIloscCalkowita");
    // One work centre is the starting number until a focused operation supplies a real count.
    meIloscGniazd->setValue(1);
    cbGprc = Edytor<w::ComboBoxEdit>(QStringLiteral("cbGprc"), w::EditKind::ComboBox);

    auto *glowna = new w::LayoutGroup(QStringLiteral("lcgGlowna"), w::LayoutGroup::Horizontal);
    lcgLeft = new w::LayoutGroup(QStringLiteral("lcgLeft"), w::LayoutGroup::Vertical);
    Pozycja(lcgLeft, QStringLiteral("btGrid"), QString(), btGrid)->setCaptionVisible(false);
    lcgGrid = new w::LayoutGroup(QStringLiteral("lcgGrid"), w::LayoutGroup::Vertical);
    // An empty place for now; utworzListe puts the list into it.
    lciGrid = Pozycja(lcgGrid, QStringLiteral("Grid"), QString(), nullptr);
    lciGrid->setCaptionVisible(false);
    lciGrid->setFillsVertically(true);
    lciGrid->setMinimumWidth(200);
    lcgLeft->addItem(lcgGrid, 1);
    glowna->addItem(lcgLeft);

    auto *prawa = new w::LayoutGroup(QStringLiteral("lcgRight"), w::LayoutGroup::Vertical);
    lcgNowe = new w::LayoutGroup(QStringLiteral("lcgNowe"), w::LayoutGroup::Vertical);
    Pozycja(lcgNowe, QStringLiteral("btNowe"), QString(), btNowe)->setCaptionVisible(false);
    prawa->addItem(lcgNowe);
    lcgKontrolki = new w::LayoutGroup(QStringLiteral("lcgKontrolki"), w::LayoutGroup::Vertical);
    Pozycja(lcgKontrolki, QStringLiteral("Kod"), QStringLiteral("Kod operacji"), edKod);
    Pozycja(lcgKontrolki, QStringLiteral("Nazwa"), QStringLiteral("Nazwa operacji"), edNazwa);
    Pozycja(lcgKontrolki, QStringLiteral("Tgn"), QStringLiteral("Typ gniazda"), cbTgn);
    Pozycja(lcgKontrolki, QStringLiteral("IloscGniazd"), QStringLiteral("Ilość gniazd"), meIloscGniazd);
    Pozycja(lcgKontrolki, QStringLiteral("Gprc"), QStringLiteral("Grupa pracowników"), cbGprc);
    Pozycja(lcgKontrolki, QStringLiteral("Zapisz"), QString(), btZapisz)->setCaptionVisible(false);
    // Matches btGrid being checked: the dialog starts in list mode with the entry fields disabled.
    lcgKontrolki->setEnabled(false);
    prawa->addItem(lcgKontrolki);
    glowna->addItem(prawa, 1);
    lcMainGroupControls->addItem(glowna, 1);

    connect(btGrid, &QPushButton::clicked, this, [this] { btGridClick(); });
    connect(btNowe, &QPushButton::clicked, this, [this] { btNoweClick(); });
    connect(btZapisz, &QPushButton::clicked, this, [this] { btZapiszClick(); });
    // Leaving the code field offers the code as the name.
    connect(edKod, &w::EditorWidget::editingFinished, this, [this] { edKodExit(); });
}

TfrOtcDlg::~TfrOtcDlg()
{
    // The list goes first: its last signals must not reach a dialog half destroyed.
    delete m_lista.data();
}

// Makes the embedded list without buttons or title, showing the code column alone. The parameters
// are kept in a member, not in a local map that would end with this method.
void TfrOtcDlg::utworzListe()
{
    m_parametryListy = {{QStringLiteral("_@HIDE_BUTTONS"), rte::kJeden},
                        {QStringLiteral("_@HIDE_TITLE"), rte::kJeden},
                        {QStringLiteral("_@SIZE"), QStringLiteral("XS")},
                        {QStringLiteral("POKAZ_JEDNA_KOLUMNE"), rte::kKod}};
    const int otc = IDX("MI_OTC");
    // A frame of another class, or none, leaves m_lista null; the other methods check for that and
    // the dialog still opens.
    m_lista = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(otc, -1, otc, &m_parametryListy, lciGrid));
    if (!m_lista)
        return;
    lciGrid->setControl(m_lista);
    connect(m_lista->tvMain, &w::GridTableView::focusedRowChanged, this, [this] { tvMainFocusedRecordChanged(); });
    // The double click goes through the list's own callback, while focus changes come from its
    // grid view.
    m_lista->OnRecordDblClick = [this](QObject *) { Dwuklik(); };
}

// The list comes first, then the mode, then the combos. The closing call fills the fields from the
// focused row, which needs the combos' bindings to be ready.
void TfrOtcDlg::AfterCreate()
{
    utworzListe();
    TvynTable *operacje = vyn::views::Tabela(IDX("MI_OTC"));
    // With no operation to choose, or no table to read, the list side and the mode button are
    // hidden and only the entry fields remain.
    if (!operacje || operacje->RecordCount(QStringLiteral(" WHERE ID >= 0")) <= 0) {
        w::LayoutGroup::setItemVisible(this, lcgLeft->objectName(), false);
        w::LayoutGroup::setItemVisible(this, lcgNowe->objectName(), false);
        trybListy(false);
    }
    m_typ = listaKodow(cbTgn, "MI_TGN");
    m_grupa = listaKodow(cbGprc, "MI_GPRC");
    resize(560, 380);
    TxfrDialog::AfterCreate();
    // A focus change during the list's creation could not select a type or group, so the row is
    // read again now.
    if (m_lista && lcgGrid->isEnabled())
        tvMainFocusedRecordChanged();
}

// The single place that switches modes. The enabled state of lcgGrid is also what
// SprawdzPoprawnosc reads to tell the modes apart, so the panels and buttons must change together.
void TfrOtcDlg::trybListy(bool lista)
{
    lcgGrid->setEnabled(lista);
    lcgKontrolki->setEnabled(!lista);
    btGrid->setChecked(lista);
    btNowe->setChecked(!lista);
}

void TfrOtcDlg::btGridClick()
{
    trybListy(btGrid->isChecked());
}

void TfrOtcDlg::btNoweClick()
{
    // The argument asks for list mode, hence the negation: a checked btNowe means the entry
    // fields.
    trybListy(!btNowe->isChecked());
}

// Copies the focused operation into the entry fields, also while they are disabled.
void TfrOtcDlg::tvMainFocusedRecordChanged()
{
    TvynView *widok = AppIF->Views.Val(IDX("MI_OTC"));
    const int id = m_lista ? m_lista->BiezaceId() : 0;
    TvynRecord r;
    // With no row in focus or a failed read, the fields keep what they hold.
    if (!widok || id <= 0 || widok->SelectRecordPk(&r, QString::number(id), true) <= 0 || r.empty())
        return;
    edKod->setText(AppLog::vynValue(&r, rte::kKod));
    edNazwa->setText(AppLog::vynValue(&r, QStringLiteral("NAZWA")));
    const QString typ = AppLog::vynValue(&r, QStringLiteral("FK_TGN"));
    pokaz(m_typ.get(), cbTgn, typ.toInt());
    pokaz(m_grupa.get(), cbGprc, AppLog::vynValue(&r, QStringLiteral("FK_GPC")).toInt());
    // The number of work centres is counted from the rows of MI_GPRD that have the operation's
    // type; it is not a field of the operation.
    TvynTable *gniazda = vyn::views::Tabela(IDX("MI_GPRD"));
    const TvynConditions w{{QStringLiteral("FK_TGN"), rte::Rowne(QString::number(typ.toInt()))}};
    // Only a count above 0 is shown. Three rows give 3; with no rows the number already in the
    // field stays.
    if (const int ile = gniazda ? gniazda->RecordCount(gniazda->MakeWhere(&w, QString())) : 0; ile > 0)
        meIloscGniazd->setValue(ile);
}

void TfrOtcDlg::edKodExit()
{
    // A name already entered is kept, even when the code is changed later.
    if (edNazwa->text().isEmpty())
        edNazwa->setText(edKod->text());
}

// On failure the mode does not change, so the user's entries stay available for another try.
void TfrOtcDlg::btZapiszClick()
{
    const int id = DodajOperacjeTechnologiczna();
    if (id < 1)
        return;
    if (m_lista)
        m_lista->Refresh(id);
    // Back in list mode the fields are read from the focused row, replacing what was typed with
    // what was stored.
    trybListy(true);
    tvMainFocusedRecordChanged();
}

// Returns the key of the new operation, or a value below 1 when nothing was added. The checks go
// before the writes, as finding the type may already save a new type and group.
int TfrOtcDlg::DodajOperacjeTechnologiczna()
{
    const QString kod = edKod->text().trimmed();
    const QString nazwa = edNazwa->text().trimmed();
    if (kod.isEmpty()) {
        informacja(QStringLiteral("Pole 'Kod' nie może być puste."));
        return 0;
    }
    TLog *otc = AppIF->Logs.Val(IDX("MI_OTC"));
    if (!otc)
        return 0;
    TAppMapa operacja{{rte::kKod, kod}};
    // The right to add operations before anything is written (a new type and group included).
    if (otc->Prawo(TLog::Polecenie::Dodaj, rte::kZero, &operacja) <= 0)
        return 0;
    // Any result but 0 stops the save: 1 or more means the code is taken, and -1 means the table
    // is not there. Checking after ZwrocIdTypuGniazda could leave a new type behind for an
    // operation that is then refused.
    if (otc->Operacja(LogOtc::sSprawdzUnikalnosc, &operacja, this, 0, nullptr) != 0) {
        informacja(QStringLiteral("Wpisany kod już istnieje."));
        return 0;
    }
    // From here on records may be written. A type or group made on the way is not removed in this
    // method if a later step fails.
    const int typ = ZwrocIdTypuGniazda();
    if (typ < 1) {
        informacja(QStringLiteral("Operacja dodawania przebiegła nieprawidłowo!"));
        return 0;
    }
    // The name falls back to the code: code "CUT" with an empty name is saved as "CUT" in both
    // fields.
    operacja[QStringLiteral("NAZWA")] = nazwa.isEmpty() ? kod : nazwa;
    operacja[QStringLiteral("FK_TGN")] = QString::number(typ);
    operacja[QStringLiteral("UZT_ID")] = rte::kJeden;
    QString pole;
    return otc->Zapisz(false, rte::kZero, pole, &operacja, false, false);
}

// Three cases in order: a type the combo knows gives its id, an empty field gives the system type,
// and other text becomes the code of a new type.
int TfrOtcDlg::ZwrocIdTypuGniazda()
{
    if (const int id = wybrany(cbTgn); id > 0)
        return id;
    const QString kod = wpisany(cbTgn);
    if (kod.isEmpty())
        return systemowa("TGN_SYSTEMOWY");
    // The group is needed only for a new type, so for a known or system type the group field has
    // no effect on the save.
    const int grupa = ZwrocIdGrupyPracownikow();
    if (grupa < 1)
        return 0;
    TLog *tgn = AppIF->Logs.Val(IDX("MI_TGN"));
    if (!tgn)
        return 0;
    bool ok = false;
    // The number is read from the editor's text and anything but a whole number from 1 up becomes
    // 1: "3" stays "3", while "0", "-2" and an empty field give "1".
    const int ile = meIloscGniazd->text().trimmed().toInt(&ok);
    TAppMapa params{{QStringLiteral("KREATOR"), rte::kJeden},
                    {rte::kKod, kod},
                    {QStringLiteral("UZT_ID"), rte::kJeden},
                    {QStringLiteral("FK_GPC"), QString::number(grupa)},
                    {QStringLiteral("_ILOSC_GNIAZD"), ok && ile >= 1 ? QString::number(ile) : rte::kJeden}};
    TAppMapa wartosci;
    const int id = tgn->Dodaj(&params, &wartosci, this);
    // The combo is refreshed with the new id, so that another save can find the type by its code
    // and need not add it again.
    if (id > 0 && m_typ) {
        m_typ->Refresh(id);
        cbTgn->setEnabled(true);
    }
    return id;
}

// Follows the same three cases as the type, but saves the new group directly through its logic and
// so asks for the right to add it first.
int TfrOtcDlg::ZwrocIdGrupyPracownikow()
{
    if (const int id = wybrany(cbGprc); id > 0)
        return id;
    const QString kod = wpisany(cbGprc);
    if (kod.isEmpty())
        return systemowa("GPC_NIEOKRESLONA");
    const int n = IDX("MI_GPRC");
    TLog *gprc = AppIF->Logs.Val(n);
    if (!gprc) {
        FunkcjaNiedostepna(QStringLiteral("[TfrOtcDlg] obiekt logiki MI_GPRC"));
        return 0;
    }
    TAppMapa grupa{{rte::kKod, kod}, {QStringLiteral("UZT_ID"), rte::kJeden}};
    if (gprc->Prawo(TLog::Polecenie::Dodaj, rte::kZero, &grupa) <= 0)
        return 0;
    QString pole;
    const int id = gprc->Zapisz(false, rte::kZero, pole, &grupa, false, false);
    // As with the type, the refresh makes the new code one that wybrany can find.
    if (id > 0 && m_grupa) {
        m_grupa->Refresh(id);
        cbGprc->setEnabled(true);
    }
    return id;
}

// In list mode returns the focused operation's id, or -1 when there is no row to choose. In entry
// mode returns 0 with a reminder, because the typed operation has to be saved first and then
// confirmed from the list.
int TfrOtcDlg::SprawdzPoprawnosc()
{
    if (lcgGrid->isEnabled()) {
        // The row count is checked as well, so an empty list never supplies an id.
        const int id = m_lista && m_lista->tvMain->rowCount() > 0 ? m_lista->BiezaceId() : 0;
        if (id <= 0)
            return -1;
        // The choice reaches the caller here: focused row 17 puts "17" under ID_OTC and returns
        // 17. Without Params only the return value carries it.
        if (Params)
            (*Params)[QStringLiteral("ID_OTC")] = QString::number(id);
        return id;
    }
    if (lcgKontrolki->isEnabled()) {
        informacja(QStringLiteral("Zapisz nową operację."));
        return 0;
    }
    return 0;
}

void TfrOtcDlg::Zatwierdz()
{
    TxfrDialog::Zatwierdz();
}

// A double click on a list row confirms the dialog, with that row as the focused one.
void TfrOtcDlg::Dwuklik()
{
    Zatwierdz();
}
