// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPsmEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogPwz.h"
#include "uLogPzm.h"
#include "uTrescPisma.h"
#include "ufmRtfEditor.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"

#include <QBuffer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;
using vyn::views::Pozycja;

namespace {

// Edits one letter in two rich-text editors: the one on page 0 holds the text with its markers,
// the one on page 1 gets a fresh copy with values each time it is opened. The letter's variable
// rows live in the database and tie the parts together: names found in the text become rows, the
// list shows them, and deleting a row there calls back into the text. The editors exist only from
// AfterCreate on, so the methods that can run earlier check them for null. Saving writes the row
// first and the content after it, as an attachment.
const QString kNazwa = QStringLiteral("NAZWA");
const QString kGrupaPsm = QStringLiteral("FK_PSM_PGR");
const QString kKontrahentPsm = QStringLiteral("FK_PSM_KNT");
const QString kPismoZmiennej = QStringLiteral("FK_PZM_PSM");

// The page gets a layout here because edytorNaStronie later adds its editor to that layout.
QWidget *strona(QTabWidget *karty, const char *nazwa, const QString &podpis)
{
    auto *s = new QWidget(karty);
    s->setObjectName(QLatin1String(nazwa));
    auto *uklad = new QVBoxLayout(s);
    uklad->setContentsMargins(0, 0, 0, 0);
    karty->addTab(s, podpis);
    return s;
}

// The page at this index must already exist and have a layout. The form is the editor's first
// parent; adding it to the layout makes the page its parent, and with that Qt hides it, hence the
// explicit show().
TfmRtfEditor *edytorNaStronie(QWidget *forma, QTabWidget *karty, int indeks, const char *nazwa)
{
    auto *e = new TfmRtfEditor(forma);
    e->setObjectName(QLatin1String(nazwa));
    karty->widget(indeks)->layout()->addWidget(e);
    e->show();
    return e;
}

// Turns an unset foreign key into a database null. "0", an empty string and text that is no number
// all convert to less than 1 and become "_@NULL"; "12" stays as it is. A field missing from the
// map is not added.
void nullZaZero(TAppMapa *wartosci, const QString &pole)
{
    const auto it = wartosci->find(pole);
    if (it != wartosci->end() && it->second.toInt() < 1)
        it->second = QStringLiteral("_@NULL");
}

}   // namespace

TfrPsmEdc::TfrPsmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPsmEdc"));
    setSizeGripEnabled(true);
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcgPismo"), w::LayoutGroup::Horizontal);
    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *info = new w::LayoutGroup(QStringLiteral("lcgInformacje"), w::LayoutGroup::Vertical);
    info->setCaption(QStringLiteral("Informacje o dokumencie"));
    // The factory needs its full name here: inside this class the plain name Edytor means the
    // member that holds the rich-text editor.
    edFk_Psm_Pgr = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Psm_Pgr"), w::EditKind::ButtonEdit, 1);
    Pozycja(info, QStringLiteral("Fk_Psm_Pgr"), QStringLiteral("Grupa"), edFk_Psm_Pgr);
    edNazwa = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    Pozycja(info, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    // Two buttons where the group has one: index 0 picks a contractor, index 1 clears the field.
    edFk_Psm_Knt = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Psm_Knt"), w::EditKind::ButtonEdit, 2);
    Pozycja(info, QStringLiteral("Fk_Psm_Knt"), QStringLiteral("Kontrahent"), edFk_Psm_Knt);
    meOpis = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(info, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    btDokZeWzoru = new QPushButton(QStringLiteral("Utwórz dokument ze wzoru"));
    btDokZeWzoru->setObjectName(QStringLiteral("btDokZeWzoru"));
    Pozycja(info, QStringLiteral("DokZeWzoru"), QString(), btDokZeWzoru)->setCaptionVisible(false);
    lcgTabbed->addItem(info, 1);
    auto *zmienne = new w::LayoutGroup(QStringLiteral("lcgZmienne"), w::LayoutGroup::Vertical);
    zmienne->setCaption(QStringLiteral("Zmienne"));
    lciZmienne = new w::LayoutItem(QStringLiteral("lciZmienne"), QStringLiteral("Zmienne"));
    lciZmienne->setCaptionVisible(false);
    lciZmienne->setFillsVertically(true);
    zmienne->addItem(lciZmienne, 1);
    lcgTabbed->addItem(zmienne, 1);
    lcgTabbed->setFixedWidth(400);
    rzad->addItem(lcgTabbed);

    pcEdytor = new QTabWidget;
    pcEdytor->setObjectName(QStringLiteral("pcEdytor"));
    // The order of the pages is fixed: AfterCreate and pcEdytorPageChanging address them by
    // number, 0 for editing and 1 for the preview.
    strona(pcEdytor, "tsEdycja", QStringLiteral("Edycja"));
    strona(pcEdytor, "tsPodglad", QStringLiteral("Podgląd"));
    auto *edytory = new w::LayoutItem(QStringLiteral("lciEdytor"), QString());
    edytory->setCaptionVisible(false);
    edytory->setFillsVertically(true);
    edytory->setControl(pcEdytor);
    rzad->addItem(edytory, 1);
    lcgMainControls->addItem(rzad, 1);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA DOKUMENTU · ") : QStringLiteral(" · NOWY DOKUMENT · "));
    connect(edFk_Psm_Pgr, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Psm_PgrPropertiesButtonClick(i); });
    connect(edFk_Psm_Knt, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Psm_KntPropertiesButtonClick(i); });
    connect(btDokZeWzoru, &QPushButton::clicked, this, [this] { btZmienneClick(); });
    // Connected after the pages were added, since QTabWidget already signals a change of page when
    // it gets its first one.
    connect(pcEdytor, &QTabWidget::currentChanged, this, [this](int i) { pcEdytorPageChanging(i); });
}

// A deleted widget leaves its parent's list of children, so Qt does not delete the editors again
// with their pages. Both pointers are still null if AfterCreate never ran, and deleting null does
// nothing.
TfrPsmEdc::~TfrPsmEdc()
{
    delete Podglad;
    delete Edytor;
}

// Ties the controls to the columns of the letter's row; the map key is the column name. The two
// key fields hold an id but show text from another table, NAZWA for the group and KOD for the
// contractor.
void TfrPsmEdc::PrzypiszKontrolki()
{
    m_grupa = new TvynEditId2(edFk_Psm_Pgr, QStringLiteral("0"));
    m_kontrahent = new TvynEditId2(edFk_Psm_Knt, QStringLiteral("0"));
    TvynDbControlLinks2 linki;
    linki[kNazwa] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("kod"), 35, true};
    linki[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("opis..."), 100, true};
    linki[kGrupaPsm] = {m_grupa, QStringLiteral("opis..."), 10, true};
    linki[kKontrahentPsm] = {m_kontrahent, QStringLiteral("opis..."), 10, true};
    RejestrujKontrolki(&linki);
    m_grupa->SetView(AppIF->Tables.Val(IDX("MI_PGR")), kNazwa, QString());
    m_kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
}

void TfrPsmEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base class goes first, so the entries set below have the last word.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    (*wartosci)[QStringLiteral("REWIZJA_WERSJA")] = QStringLiteral("0");
    (*wartosci)[QStringLiteral("IDENTYFIKATOR")] = QStringLiteral("0");
    // A letter may have no group or no contractor; a key of 0 would point at a record instead of
    // at nothing.
    nullZaZero(wartosci, kGrupaPsm);
    nullZaZero(wartosci, kKontrahentPsm);
    if (Edytor)
        (*wartosci)[QStringLiteral("TRESC")] = Edytor->GetText();
}

// Makes the list of variables, limited by FK_PZM_PSM to the rows of this letter. Registering it
// under lciZmienne is what lets Zmienne() find it later. If the frame is not available, the form
// works on without the list.
void TfrPsmEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int pzm = IDX("MI_PZM");
    if (!AppIF || !AppIF->ListFrames.Exs(pzm))
        return;
    TAppMapa params = {{QStringLiteral("_@FK_FIELD"), kPismoZmiennej},
                       {QStringLiteral("_@FK_VALUE"), PkValue},
                       {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                       {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" · ZMIENNE · ")}};
    if (auto *lista = qobject_cast<TfmPzmLst *>(AppIF->fmLista(pzm, pzm, pzm, &params, this))) {
        Zakladki->Rejestruj(lista, lciZmienne);
        // Keeps the text in step with the list: a variable removed there is also removed from the
        // editor.
        lista->PoUsunieciu = [this](const TAppMapa &m) { UsunZmiennaEdytor(m); };
    }
}

// Null before RamkiZalezne has run and when no variables list was registered, so callers must
// check the result.
TfmPzmLst *TfrPsmEdc::Zmienne() const
{
    return Zakladki ? qobject_cast<TfmPzmLst *>(Zakladki->Lista(lciZmienne)) : nullptr;
}

void TfrPsmEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    Edytor = edytorNaStronie(this, pcEdytor, 0, "fmEditorRtf");
    // Hands the editor the id of the letter it works on.
    Edytor->IdPsm = pismo();
    Edytor->tbZmienna->setVisible(true);
    Podglad = edytorNaStronie(this, pcEdytor, 1, "fmPodgladRtf");
    Podglad->DisableEdit();
    pcEdytor->setCurrentIndex(0);
}

// Loads the content of an existing letter. A new one skips the whole block and keeps IdZlc at 0.
// Without ID_ZLC in the parameters nothing is loaded either, but the variable rows are still
// brought up to date.
void TfrPsmEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    if (!Nowy && Edytor) {
        IdZlc = AppLog::vynIntValue(Params, QStringLiteral("ID_ZLC"), 0);
        if (IdZlc > 0) {
            QBuffer bufor;
            bufor.open(QIODevice::ReadWrite);
            if (AppLog::ZapiszBin(IdZlc, &bufor) > 0)
                Edytor->SetDocStream(&bufor);
        }
        // Must come after the document is loaded, because the names are read from the text in the
        // editor.
        UstawZmienneWBazie();
    }
    // The width only grows, the height is fixed: 800 becomes 1022, while 1200 stays 1200.
    resize(qMax(width(), 1022), 700);
}

// Reads the names from the text, adds the rows that are lacking, then refreshes the list so that
// it shows them. The refresh has to come last.
void TfrPsmEdc::UstawZmienneWBazie()
{
    if (!Edytor)
        return;
    QStringList nazwy;
    Edytor->GetVariablesList(nazwy);
    tresc_pisma::UzupelnijZmienne(nazwy, pismo());
    if (TfmPzmLst *lista = Zmienne())
        lista->Refresh(0);
}

// Counts rows, not markers, and compares names without regard to case. With Imie and MIASTO in the
// text and the rows imie (empty), MIASTO ("X") and TEL (empty) the result is 1: TEL is not in the
// text.
int TfrPsmEdc::IleZmiennychPustych() const
{
    if (!Edytor)
        return 0;
    QStringList nazwy;
    Edytor->GetDistinctVariablesList(nazwy);
    int puste = 0;
    for (const TvynRecord &w : tresc_pisma::ZmiennePisma(pismo()))
        if (AppLog::vynValue(&w, QStringLiteral("WARTOSC")).isEmpty()
            && nazwy.contains(AppLog::vynValue(&w, kNazwa), Qt::CaseInsensitive))
            ++puste;
    return puste;
}

int TfrPsmEdc::Zatwierdz()
{
    // Asked before anything is written, so any answer but yes returns 0 with the letter unsaved
    // and the form's values untouched.
    if (IleZmiennychPustych() > 0 && AppIF
        && AppIF->Kom(QStringLiteral("Nie wszystkie zmienne w dokumencie zostały wypełnione. Czy na pewno "
                                     "zakończyć edycję dokumentu? "),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak)
        return 0;
    // The result is the key of the saved row, needed below to attach the content. At 0 or less the
    // row was not saved and the content is not written.
    const int r = TxfrEdycja::Zatwierdz();
    if (r <= 0 || !Edytor)
        return r;
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    Edytor->GetDocStream(&bufor);
    AppLog::ZapiszZalacznik(
        IdZlc,
        {{QStringLiteral("ID_REKORDU"), QString::number(r)}, {QStringLiteral("MI"), QString::number(LogicIndex)}},
        &bufor);
    return r;
}

void TfrPsmEdc::UsunZmiennaEdytor(const TMapa &usunieta)
{
    if (Edytor)
        Edytor->DeleteVariable(AppLog::vynValue(&usunieta, kNazwa));
}

// The content made anew from the chosen pattern: its positions' documents in their order.
void TfrPsmEdc::btZmienneClick()
{
    TAppMapa params;
    const int wzor = vyn::views::Wybierz(IDX("MI_PWZ"), params, this);
    // Leaving the choice without a pattern returns before the editor is cleared, so the present
    // text stays.
    if (wzor <= 0 || !Edytor)
        return;
    // Cleared before the positions are read: a pattern without positions leaves the editor empty.
    Edytor->RichViewEdit1->clear();
    const int pwp = IDX("MI_PWP");
    for (const TvynRecord &w : LogPwz::Pozycje(wzor)) {
        const int zlc = AppLog::NajnowszyZalacznik(AppLog::vynIntValue(&w, QStringLiteral("ID"), 0), pwp);
        QBuffer bufor;
        bufor.open(QIODevice::ReadWrite);
        // A position with no attachment, or with an empty one, is skipped and the next one is
        // still added.
        if (zlc > 0 && AppLog::ZapiszBin(zlc, &bufor) > 0)
            tresc_pisma::Dopisz(*Edytor, bufor.data());
        // Run after each position, so its names have rows before the next one is appended.
        UstawZmienneWBazie();
    }
}

// Reacts only to the preview page. The document is copied over anew on each visit, so changes made
// since the last one show, and the markers in the edited text are never replaced by values.
void TfrPsmEdc::pcEdytorPageChanging(int strona)
{
    if (strona != 1 || !Edytor || !Podglad)
        return;
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    Edytor->GetDocStream(&bufor);
    Podglad->SetDocStream(&bufor);
    // The preview is normally read-only; editing is switched on just while the values are put in.
    Podglad->EnableEdit();
    Podglad->SetVariablesFromDb(pismo());
    Podglad->DisableEdit();
}

void TfrPsmEdc::edFk_Psm_PgrPropertiesButtonClick(int przycisk)
{
    if (przycisk == 0)
        tresc_pisma::WybierzDoPola(m_grupa, IDX("MI_PGR"), this);
}

// Button 1 clears the field; any other opens the list of contractors. A choice of 37 is set in the
// field, while 0 from a cancelled choice leaves the present contractor.
void TfrPsmEdc::edFk_Psm_KntPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        m_kontrahent->SetNullId(QString());
        return;
    }
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1")}};
    if (const int id = vyn::views::Wybierz(IDX("MI_KNT"), params, this); id > 0)
        m_kontrahent->ChangeId(id);
}
