// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRbnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;
using vyn::views::Zaznacz;
using vyn::views::Zaznaczony;

namespace {

// Builds the form for one account, binds its editors to the columns of the record, and then adapts
// what is visible and enabled. The constructor creates and connects the editors, PrzypiszKontrolki
// links them to columns with their defaults, BeforeShow brings the unbound controls in line, and
// the first showEvent applies the rules of the calling list. Those rules depend on two questions,
// whether the form came from an accounts list and whether the owner is the firm. RodzajRejestru
// runs after them and again at each change of kind, so it has the last word on the controls both
// touch.
const QString kRbnOpis = QStringLiteral("opis...");
// Window height used by UstawKontrolki once the groups a contractor's account does not need are
// hidden.
constexpr int kRbnWysokoscKontrahenta = 277;

// Gives the system constant as text, the form in which the bindings take their defaults and
// firmowy compares the owner.
QString rbnStala(const char *stala)
{
    return QString::number(AppLog::System(QLatin1String(stala)));
}

w::TextEdit *rbnTekst(const char *nazwa)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
}

w::CheckBoxEdit *rbnPole(const char *nazwa, const char *podpis)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [podpis](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis);
    });
}

// Returns the layout item and not the control, so that a caller can hide the whole row with it.
QWidget *rbnBezPodpisu(w::LayoutGroup *grupa, const char *nazwa, QWidget *kontrolka)
{
    w::LayoutItem *e = Pozycja(grupa, QLatin1String(nazwa), QString(), kontrolka);
    e->setCaptionVisible(false);
    return e;
}

w::LayoutGroup *rbnGrupa(const char *nazwa, w::LayoutGroup::Direction kierunek, const char *podpis = nullptr)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    if (podpis)
        g->setCaption(QString::fromUtf8(podpis));
    return g;
}

// The pick button of a button edit: it is disabled for a cash register, whose bank is fixed.
QToolButton *rbnPrzycisk(const w::ButtonEdit *edytor)
{
    // Null when the editor has no tool button among its children, so callers test the result
    // before using it.
    return edytor->findChild<QToolButton *>();
}

}   // namespace

TfrRbnEdc::TfrRbnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frRbnEdc"));
    edKod = rbnTekst("edKod");
    ckNieaktywny = rbnPole("ckNieaktywny", "Nieaktywny");
    edNazwa = rbnTekst("edNazwa");
    ckRejestr = rbnPole("ckRejestr", "Do rachunku będzie prowadzony rejestr operacji finansowych");
    rgRodzaj = Edytor<w::RadioGroupEdit>(QStringLiteral("rgRodzaj"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
        e.choices = {{0, QStringLiteral("Kasa"), -1}, {1, QStringLiteral("Rachunek bankowy"), -1}};
        e.extra[QStringLiteral("Caption")] = QStringLiteral(" Rodzaj rejestru ");
        e.extra[QStringLiteral("Columns")] = QStringLiteral("2");
    });
    edFk_Bnk = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Bnk"), w::EditKind::ButtonEdit, 1);
    edNr_Rachunku = rbnTekst("edNr_Rachunku");
    cbFk_Wlt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Wlt"), w::EditKind::ComboBox,
                                       [](w::EditProperties &e) { e.fixedList = true; });
    meSaldo_Bo = vyn::views::Kalkulator(QStringLiteral("meSaldo_Bo"), "cxerKwota");
    laWaluta = new QLabel(QStringLiteral("PLN"));
    laWaluta->setObjectName(QStringLiteral("laWaluta"));
    laWaluta->setStyleSheet(QStringLiteral("color: grey;"));
    edSeria = rbnTekst("edSeria");
    cbOkres_Raportow =
        Edytor<w::ComboBoxEdit>(QStringLiteral("cbOkres_Raportow"), w::EditKind::ComboBox, [](w::EditProperties &e) {
            e.fixedList = true;
            e.choices = {{0, QStringLiteral("Dzień"), -1},
                         {1, QStringLiteral("Tydzień"), -1},
                         {2, QStringLiteral("Miesiąc"), -1}};
        });
    // Holds the period that is saved. It is hidden further down, and the user works with
    // cbOkres_Raportow, which is kept equal to it in both directions.
    meOkres_Raportow = rbnTekst("meOkres_Raportow");
    ckWydruk = rbnPole("ckWydruk", "Domyślny na wydruku faktur");
    ckDomyslny = rbnPole("ckDomyslny", "Domyślny dla kontrahenta");
    laFk_Knt = Edytor<w::LabelEdit>(QStringLiteral("laFk_Knt"), w::EditKind::Label);
    laFk_Dkm = Edytor<w::LabelEdit>(QStringLiteral("laFk_Dkm"), w::EditKind::Label);

    auto *kod = rbnGrupa("lcgKod", w::LayoutGroup::Horizontal);
    Pozycja(kod, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    rbnBezPodpisu(kod, "Nieaktywny", ckNieaktywny);
    lcgMainHeaderControls->addItem(kod);
    lciNazwa = Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);

    lcgRejestr = rbnGrupa("lcgRejestr", w::LayoutGroup::Vertical, "Rejestr");
    rbnBezPodpisu(lcgRejestr, "Rejestr", ckRejestr);
    rbnBezPodpisu(lcgRejestr, "Rodzaj", rgRodzaj);
    lcgMainControls->addItem(lcgRejestr);
    lcgBankowa = rbnGrupa("lcgBankowa", w::LayoutGroup::Vertical);
    Pozycja(lcgBankowa, QStringLiteral("Fk_Bnk"), QStringLiteral("Bank"), edFk_Bnk);
    Pozycja(lcgBankowa, QStringLiteral("Nr_Rachunku"), QStringLiteral("Nr rachunku"), edNr_Rachunku);
    Pozycja(lcgBankowa, QStringLiteral("Fk_Wlt"), QStringLiteral("Waluta"), cbFk_Wlt);
    lcgMainControls->addItem(lcgBankowa);
    lcgSaldo = rbnGrupa("lcgSaldo", w::LayoutGroup::Horizontal);
    Pozycja(lcgSaldo, QStringLiteral("Saldo_Bo"), QStringLiteral("Saldo początkowe"), meSaldo_Bo);
    rbnBezPodpisu(lcgSaldo, "Waluta", laWaluta);
    lcgMainControls->addItem(lcgSaldo);
    lcgRaporty = rbnGrupa("lcgRaporty", w::LayoutGroup::Vertical);
    Pozycja(lcgRaporty, QStringLiteral("Seria"), QStringLiteral("Seria raportów"), edSeria);
    Pozycja(lcgRaporty, QStringLiteral("Okres_Raportow"), QStringLiteral("Okres raportów"), cbOkres_Raportow);
    rbnBezPodpisu(lcgRaporty, "meOkres_Raportow", meOkres_Raportow)->setVisible(false);
    lcgMainControls->addItem(lcgRaporty);
    lciWydruk = rbnBezPodpisu(lcgMainControls, "Wydruk", ckWydruk);
    lciDomyslny = rbnBezPodpisu(lcgMainControls, "Domyslny", ckDomyslny);
    // Owner and document type are never shown, but they need editors because the bindings read and
    // write through them; firmowy also takes the owner from laFk_Knt.
    rbnBezPodpisu(lcgMainControls, "Fk_Knt", laFk_Knt)->setVisible(false);
    rbnBezPodpisu(lcgMainControls, "Fk_Dkm", laFk_Dkm)->setVisible(false);

    const bool zListy = zListyRachunkow();
    vyn::views::TytulFormularza(*this,
                                edycja ? (zListy ? QStringLiteral(" · EDYCJA RACHUNKU BANKOWEGO · ")
                                                 : QStringLiteral(" · EDYCJA RACHUNKU BANKOWEGO/KASOWEGO · "))
                                       : (zListy ? QStringLiteral(" · NOWY RACHUNEK BANKOWY · ")
                                                 : QStringLiteral(" · NOWY RACHUNEK BANKOWY/KASOWY · ")));

    // The handlers may run as soon as values change, before the form is ready; ControlsDep guards
    // itself against that with Utworzony.
    connect(rgRodzaj, &w::EditorWidget::valueChanged, this, [this] { rgRodzajClick(); });
    connect(edFk_Bnk, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_BnkPropertiesButtonClick(i); });
    connect(meOkres_Raportow, &w::EditorWidget::valueChanged, this, [this] { meOkres_RaportowPropertiesChange(); });
    connect(cbOkres_Raportow, &w::EditorWidget::valueChanged, this, [this] { cbOkres_RaportowPropertiesChange(); });
    connect(cbFk_Wlt, &w::EditorWidget::valueChanged, this, [this] { cbFk_WltPropertiesChange(); });
    connect(ckNieaktywny, &w::EditorWidget::valueChanged, this, [this] { ckNieaktywnyClick(); });
}

TfrRbnEdc::~TfrRbnEdc() = default;

bool TfrRbnEdc::zListyRachunkow() const
{
    // A missing parameter falls back to "0" and means the registers list. Any text other than "0"
    // counts as coming from an accounts list.
    return AppLog::vynValue(Params, QStringLiteral("_DODAJ_Z_LISTY_RBN"), QStringLiteral("0")) != u"0";
}

bool TfrRbnEdc::firmowy() const
{
    // Reads the owner from the bound label, so the answer is right only after the bindings have
    // filled it. That is why the rules using it run at the first show and not in the constructor.
    return laFk_Knt->value().toString().trimmed() == rbnStala("KNT_FIRMA");
}

void TfrRbnEdc::PrzypiszKontrolki()
{
    // A new record starts with bank 0, no bank chosen, and with the base currency.
    m_bank = new TvynEditId2(edFk_Bnk, QStringLiteral("0"));
    m_waluta = new TvynComboBoxId2(cbFk_Wlt, rbnStala("WLT_PODSTAWOWA"), false);
    // Without the application interface the bank and currency have no table to read from, but the
    // bindings are still registered.
    if (AppIF) {
        m_bank->SetView(AppIF->Tables.Val(IDX("MI_BNK")), QStringLiteral("KOD"), QString());
        m_waluta->SetView(AppIF->Tables.Val(IDX("MI_WLT")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
    }
    const auto zaznaczenie = [](w::CheckBoxEdit *ck, bool domyslnie) {
        return new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, domyslnie);
    };
    const auto napis = [](w::TextEdit *ed, const char *domyslny) {
        return new TvynDbControl2(ed, QLatin1String(domyslny), 0);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("REJESTR")] = {zaznaczenie(ckRejestr, true), kRbnOpis, 0, true};
    m[QStringLiteral("FK_BNK")] = {m_bank, kRbnOpis, 0, true};
    // The default owner is the firm, so a record that brings no FK_KNT is treated as the firm's
    // own by firmowy.
    m[QStringLiteral("FK_KNT")] = {new TvynDbControl2(laFk_Knt, rbnStala("KNT_FIRMA")), kRbnOpis, 0, true};
    m[QStringLiteral("FK_DKM")] = {
        new TvynDbControl2(laFk_Dkm, QString::number(LogCommon::DokumentSystemowy(QStringLiteral("RKB")))), kRbnOpis, 0,
        true};
    m[QStringLiteral("FK_WLT")] = {m_waluta, kRbnOpis, 0, false};
    // Default 1 is "Rachunek bankowy" in the choices of rgRodzaj, so a new record starts as a bank
    // account.
    m[QStringLiteral("RODZAJ")] = {new TvynDbControl2(rgRodzaj, 1), kRbnOpis, 0, false};
    m[QStringLiteral("KOD")] = {napis(edKod, ""), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("SERIA")] = {napis(edSeria, ""), kRbnOpis, 6, true};
    m[QStringLiteral("NAZWA")] = {napis(edNazwa, ""), kRbnOpis, 100, true};
    m[QStringLiteral("NR_RACHUNKU")] = {napis(edNr_Rachunku, ""), QStringLiteral("Numer rachunku"), 100, true};
    m[QStringLiteral("SALDO_BO")] = {new TvynDbControl2(meSaldo_Bo, QStringLiteral("0"), 0), kRbnOpis, 18, true};
    // Bound to the hidden text editor and not to the combo; "0" stands for "Dzień".
    m[QStringLiteral("OKRES_RAPORTOW")] = {napis(meOkres_Raportow, "0"), kRbnOpis, 0, true};
    m[QStringLiteral("WYDRUK")] = {zaznaczenie(ckWydruk, false), kRbnOpis, 0, true};
    m[QStringLiteral("NIEAKTYWNY")] = {zaznaczenie(ckNieaktywny, false), kRbnOpis, 0, true};
    m[QStringLiteral("DOMYSLNY")] = {zaznaczenie(ckDomyslny, false), kRbnOpis, 0, true};
    RejestrujKontrolki(&m);
}

void TfrRbnEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The bindings fill their editors silently: the period combo and the currency label follow.
    meOkres_RaportowPropertiesChange();
    cbFk_WltPropertiesChange();
    // Section 2 only sets the enabling. Section 1 is for a click and could change the stored
    // "Domyślny" value merely by opening the record.
    ControlsDep(2);
}

void TfrRbnEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    // Qt sends a show event at each showing. The flag keeps a later one from resizing the window
    // again or replacing a code the user has typed.
    if (!m_pokazany) {
        m_pokazany = true;
        UstawKontrolki();
    }
}

// Chooses between three layouts: from the registers list, the firm's account from its own list,
// and a contractor's account. The contractor's case also clears the register and print boxes
// before hiding them, so that no hidden tick is saved.
void TfrRbnEdc::UstawKontrolki()
{
    if (!zListyRachunkow()) {
        // A row added or edited from the registers list is always a register.
        Zaznacz(ckRejestr, true);
        ckRejestr->setEnabled(false);
    } else if (firmowy()) {
        // Only a first setting: for a cash register RodzajRejestru, called at the end, locks the
        // box again.
        ckRejestr->setEnabled(true);
    } else {
        lciNazwa->setVisible(false);
        Zaznacz(ckRejestr, false);
        lcgRejestr->setVisible(false);
        lcgRaporty->setVisible(false);
        lcgSaldo->setVisible(false);
        Zaznacz(ckWydruk, false);
        lciWydruk->setVisible(false);
        resize(width(), kRbnWysokoscKontrahenta);
        // Only for a new account: the bank is already chosen by then, so its text is offered as
        // the code and the cursor goes to the number. In edit mode the stored code stays.
        if (!TrybEdycji) {
            edKod->setValue(edFk_Bnk->text());
            edNr_Rachunku->setFocus();
        }
    }
    RodzajRejestru();
}

// Applies the rules of the chosen kind. It is called both at the first show and after each change
// by the user, so it must give the same result when run twice on the same kind.
void TfrRbnEdc::RodzajRejestru()
{
    const bool firma = firmowy();
    const bool zListy = zListyRachunkow();
    lciDomyslny->setVisible(!firma);
    // 1 is the bank account and 0 the cash register, as in the choices given to rgRodzaj.
    const bool bankowy = rgRodzaj->value().toInt() == 1;
    if (QToolButton *b = rbnPrzycisk(edFk_Bnk))
        b->setEnabled(bankowy);
    edNr_Rachunku->setEnabled(bankowy);
    const int kasa = AppLog::System(QStringLiteral("BNK_KASA"));
    if (bankowy) {
        // Clears bank and number only when they were those of a cash register. An account that
        // already has a real bank keeps both, which matters because this also runs when a stored
        // record is opened.
        if (m_bank->GetId() == kasa) {
            m_bank->SetNullId(QStringLiteral("WYBIERZ BANK!"));
            edNr_Rachunku->setValue(QString());
        }
        // The box returns unticked after a detour: switching from 1 to 0 clears ckWydruk, and
        // switching back to 1 only shows it again.
        if (firma)
            lciWydruk->setVisible(true);
        if (zListy)
            ckRejestr->setEnabled(true);
    } else {
        // Overwrites the chosen bank and the typed number; going back to a bank account does not
        // restore them.
        m_bank->ChangeId(kasa);
        edNr_Rachunku->setValue(QStringLiteral("Kasa"));
        if (firma) {
            Zaznacz(ckWydruk, false);
            lciWydruk->setVisible(false);
        }
        // A cash register always keeps operations, so the tick is forced and locked. From the
        // registers list the box is already ticked and locked by UstawKontrolki.
        if (zListy) {
            Zaznacz(ckRejestr, true);
            ckRejestr->setEnabled(false);
        }
    }
}

void TfrRbnEdc::ControlsDep(int sekcja)
{
    // Changes that arrive while the form is still being built are ignored; BeforeShow sets the
    // enabling itself.
    if (!Utworzony)
        return;
    switch (sekcja) {
    case 1:
        // An inactive account cannot stay the default one. Ticking "Nieaktywny" clears "Domyślny"
        // here and then disables it below; unticking enables it again but leaves it cleared.
        if (Zaznaczony(ckNieaktywny))
            Zaznacz(ckDomyslny, false);
        [[fallthrough]];
    case 2: ckDomyslny->setEnabled(!Zaznaczony(ckNieaktywny)); break;
    default: AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

void TfrRbnEdc::rgRodzajClick()
{
    RodzajRejestru();
}

void TfrRbnEdc::edFk_BnkPropertiesButtonClick(int przyciskNr)
{
    const QToolButton *b = rbnPrzycisk(edFk_Bnk);
    // The first button alone opens the bank list, and only while it is enabled, so the fixed bank
    // of a cash register cannot be replaced this way. An editor without a tool button passes the
    // test.
    if (przyciskNr != 0 || !AppIF || (b && !b->isEnabled()))
        return;
    const int bnk = IDX("MI_BNK");
    TAppMapa params;
    const int id = AppIF->fmLista(bnk, true, bnk, bnk, &params, this);
    // Zero or a negative answer means no bank was picked, and the present one stays.
    if (id > 0)
        m_bank->ChangeId(id);
}

void TfrRbnEdc::meOkres_RaportowPropertiesChange()
{
    // Text that is empty or not a number becomes 0, so the combo shows "Dzień"; " 2 " is trimmed
    // and gives "Miesiąc".
    cbOkres_Raportow->setValue(meOkres_Raportow->value().toString().trimmed().toInt());
}

void TfrRbnEdc::cbOkres_RaportowPropertiesChange()
{
    const QVariant okres = cbOkres_Raportow->value();
    // A combo without a value leaves the saved period as it was instead of turning it into 0.
    if (okres.isValid() && !okres.isNull())
        meOkres_Raportow->setValue(QString::number(okres.toInt()));
}

void TfrRbnEdc::cbFk_WltPropertiesChange()
{
    // The label beside the opening balance repeats the currency text. If the editor's input is not
    // a QComboBox, it keeps the text it had.
    if (const auto *combo = qobject_cast<const QComboBox *>(cbFk_Wlt->inputWidget()))
        laWaluta->setText(combo->currentText());
}

void TfrRbnEdc::ckNieaktywnyClick()
{
    // Section 1, because a click may have to clear the default mark as well as disable it.
    ControlsDep(1);
}
