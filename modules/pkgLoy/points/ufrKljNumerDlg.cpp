// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKljNumerDlg.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogKlj.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Asks for a card number and for what is to happen with the points of a sales document.
// AfterCreate sets the starting state by whether cards are required. If they are, Enter in the
// number field leads through eventFilter to SprawdzKarte, which alone opens the choices and the
// confirm button; any change of the number closes the button again. The linked controls carry the
// answers, the card's ID among them, back to the caller.
constexpr int kDlugoscNumeruKarty = 20;
const QString kKljId = QStringLiteral("ID");
const QString kKljNumerKarty = QStringLiteral("NUMER");
const QString kDewWartosc = QStringLiteral("DEW_WARTOSC");

w::LayoutGroup *wierszKlj(const char *nazwa, w::LayoutGroup *grupa)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    grupa->addItem(g);
    return g;
}

// A figure for display: it can be neither changed nor reached with the keyboard.
w::CalcEdit *kalkulatorKlj(const char *nazwa)
{
    auto *k = Edytor<w::CalcEdit>(QLatin1String(nazwa), w::EditKind::Calc);
    k->setFocusPolicy(Qt::NoFocus);
    k->setReadOnly(true);
    return k;
}

QLabel *etykietaKlj(const char *nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

}   // namespace

TfrKljNumerDlg::TfrKljNumerDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKljNumerDlg"));
    stxTytul->setText(QStringLiteral(" · PROGRAM LOJALNOŚCIOWY · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    edDew_Kod = Edytor<w::TextEdit>(QStringLiteral("edDew_Kod"), w::EditKind::Text, [](w::EditProperties &p) {
        p.maxLength = kDlugoscNumeruKarty;
        p.readOnly = true;
    });
    edDew_Kod->setFocusPolicy(Qt::NoFocus);
    Pozycja(lcMainGroupControls, QStringLiteral("Dew_Kod"), QStringLiteral("Dokument"), edDew_Kod);

    auto *wartosc = wierszKlj("lcgWartosc", lcMainGroupControls);
    meDew_Wartosc = kalkulatorKlj("meDew_Wartosc");
    laBrutto = Edytor<w::LabelEdit>(QStringLiteral("laBrutto"), w::EditKind::Label);
    laPunkty = etykietaKlj("laPunkty", QString());
    Pozycja(wartosc, QStringLiteral("Dew_Wartosc"), QStringLiteral("Wartość"), meDew_Wartosc);
    Pozycja(wartosc, QStringLiteral("Brutto"), QString(), laBrutto)->setCaptionVisible(false);
    Pozycja(wartosc, QStringLiteral("Punkty"), QString(), laPunkty)->setCaptionVisible(false);

    edNumer = Edytor<w::TextEdit>(QStringLiteral("edNumer"), w::EditKind::Text,
                                  [](w::EditProperties &p) { p.maxLength = kDlugoscNumeruKarty; });
    Pozycja(lcMainGroupControls, QStringLiteral("Numer"), QStringLiteral("Numer karty"), edNumer);
    // Never shown: the label only carries the ID of the card found by SprawdzKarte into the
    // dialog's values, through the link "ID".
    laKljId = Edytor<w::LabelEdit>(QStringLiteral("laKljId"), w::EditKind::Label);
    Pozycja(lcMainGroupControls, QStringLiteral("KljId"), QString(), laKljId)->hide();

    auto *stan = wierszKlj("lcgStan", lcMainGroupControls);
    meStan = kalkulatorKlj("meStan");
    Pozycja(stan, QStringLiteral("Stan"), QStringLiteral("Stan karty"), meStan);
    Pozycja(stan, QStringLiteral("Punktow"), QString(), etykietaKlj("laPunktow", QStringLiteral("punktów")))
        ->setCaptionVisible(false);

    auto *zdarzenia = new w::LayoutGroup(QStringLiteral("lcgZdarzenia"), w::LayoutGroup::Vertical);
    zdarzenia->setCaption(QStringLiteral("Zdarzenia"));
    lcMainGroupControls->addItem(zdarzenia);
    ckNalicz = Edytor<w::CheckBoxEdit>(QStringLiteral("ckNalicz"), w::EditKind::CheckBox);
    ckUzyj = Edytor<w::CheckBoxEdit>(QStringLiteral("ckUzyj"), w::EditKind::CheckBox);
    Pozycja(zdarzenia, QStringLiteral("Nalicz"), QStringLiteral("Nalicz punkty"), ckNalicz);
    Pozycja(zdarzenia, QStringLiteral("Uzyj"), QStringLiteral("Wykorzystaj zgromadzone punkty"), ckUzyj);

    // Key presses arrive at the inner input widget, not at edNumer, so the filter sits there and
    // eventFilter compares with the same object.
    edNumer->inputWidget()->installEventFilter(this);
    // A changed number no longer fits the card ID found before, so confirming waits for a new
    // check. The signal also fires when the program sets the text, which is why AfterCreate sets
    // the button's state after the base class has run.
    if (auto *linia = qobject_cast<QLineEdit *>(edNumer->inputWidget()))
        connect(linia, &QLineEdit::textChanged, this, [this] { btZatwierdz->setEnabled(false); });
}

TfrKljNumerDlg::~TfrKljNumerDlg() = default;

void TfrKljNumerDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[kKljId] = {new TvynDbControl2(laKljId, QString()), QStringLiteral("ID"), 0, true};
    m[kKljNumerKarty] = {new TvynDbControl2(edNumer, QString(), 0), QStringLiteral("Numer karty"), kDlugoscNumeruKarty,
                         true};
    m[QStringLiteral("DEW_KOD")] = {new TvynDbControl2(edDew_Kod, QString(), 0), QStringLiteral("Dokument"),
                                    kDlugoscNumeruKarty, true};
    m[kDewWartosc] = {new TvynDbControl2(meDew_Wartosc, QStringLiteral("0"), 0), QStringLiteral("Wartość"), 0, true};
    m[QStringLiteral("DEW_BRUTTO")] = {new TvynDbControl2(laBrutto, QString()), QString(), 0, true};
    m[QStringLiteral("NALICZ")] = {new TvynDbControl2(ckNalicz, TAppInterface::CheckBoxStd, false),
                                   QStringLiteral("Nalicz punkty"), 0, true};
    m[QStringLiteral("UZYJ")] = {new TvynDbControl2(ckUzyj, TAppInterface::CheckBoxStd, false),
                                 QStringLiteral("Wykorzystaj zgromadzone punkty"), 0, true};
    RejestrujKontrolki(&m);
}

QString TfrKljNumerDlg::Podglad(const QString &wartosc, const QString &przelicznik)
{
    // Whole points only: 129.99 at 10 per point is 12.999 and shows 12. The small addition matters
    // for cases like 0.3 / 0.1, which computes to 2.9999999999999996 and would otherwise show 2. A
    // rate of 0, below 0 or unreadable shows 0 points instead of dividing. This is a preview; the
    // award itself is computed by the database procedure.
    const double p = AppLog::vynStrToDouble(przelicznik, 0);
    // A hair above the quotient, so that a whole quotient computed a little below it stays whole.
    const double punkty = p > 0 ? std::floor(AppLog::vynStrToDouble(wartosc, 0) / p + 1e-9) : 0;
    return QStringLiteral(" = ") + QString::number(static_cast<qint64>(punkty)) + QStringLiteral(" punktów");
}

void TfrKljNumerDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    // Reads the amount back from its control, so it must come after the base class's AfterCreate.
    laPunkty->setText(Podglad(Kontrolki ? Kontrolki->GetValueFromControl(kDewWartosc) : QString(),
                              AppLog::Konfiguracja(QStringLiteral("PLJ_PRZELICZNIK"))));
    // Cards required: the number is open, "Nalicz punkty" is cleared and locked, and confirming
    // waits for SprawdzKarte. Not required: the number is locked, the box is ticked, and the
    // dialog can be confirmed at once.
    const bool karty = AppLog::Konfiguracja(QStringLiteral("PLJ_KARTY_WYMAGANE")) == u"1";
    edNumer->setEnabled(karty);
    ckNalicz->setEnabled(!karty);
    vyn::views::Zaznacz(ckNalicz, !karty);
    wlaczWybory(!karty);
}

// Leaves ckNalicz out, since its callers set that box together with its tick. Clearing the tick by
// hand closes nothing here.
void TfrKljNumerDlg::wlaczWybory(bool nalicz)
{
    ckUzyj->setEnabled(nalicz);
    btZatwierdz->setEnabled(nalicz);
}

void TfrKljNumerDlg::showEvent(QShowEvent *event)
{
    TxfrDialog::showEvent(event);
    // The first enabled control in this order gets the focus: the number when cards are required,
    // otherwise "Nalicz punkty".
    for (QWidget *kolejny : {static_cast<QWidget *>(edNumer), static_cast<QWidget *>(ckNalicz),
                             static_cast<QWidget *>(btZatwierdz), static_cast<QWidget *>(btAnuluj)})
        if (kolejny->isEnabled()) {
            kolejny->setFocus();
            break;
        }
}

bool TfrKljNumerDlg::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == edNumer->inputWidget() && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            // A card that passes moves the focus on, which also lifts the block in Zatwierdz; a
            // refused one keeps the user in the number field.
            if (SprawdzKarte(TekstNumeru()) > 0)
                ckNalicz->setFocus();
            else
                edNumer->setFocus();
            // The key is used up whether or not the card passed, so that the same Enter does not
            // travel on and confirm the dialog.
            return true;
        }
    }
    return TxfrDialog::eventFilter(obiekt, event);
}

// Takes the text as it stands in the line edit at the moment of the key press; the editor's value
// serves only where the input widget is no line edit.
QString TfrKljNumerDlg::TekstNumeru() const
{
    if (const auto *linia = qobject_cast<const QLineEdit *>(edNumer->inputWidget()))
        return linia->text();
    return edNumer->value().toString();
}

// Unlike LogKlj::SprawdzKarte, this shows a message for each refusal and answers 1 or 0, not the
// card's key; the key goes into laKljId.
int TfrKljNumerDlg::SprawdzKarte(const QString &tekst)
{
    const QString numer = LogKlj::NumerKarty(tekst);
    const auto komunikat = [](const QString &t) {
        if (AppIF)
            AppIF->Kom(t, vynKmn::kmnInformacja, 0);
        return 0;
    };
    if (numer.isEmpty())
        return komunikat(QStringLiteral("Brak numeru karty."));
    const std::map<QString, QString> karta = LogKlj::KartaONumerze(numer);
    // Written before the card is judged, so that an unknown number does not leave the ID of the
    // card found earlier.
    laKljId->setValue(AppLog::vynValue(&karta, kKljId));
    if (karta.empty())
        return komunikat(QStringLiteral("Nie znaleziono karty o podanym numerze."));
    if (AppLog::vynValue(&karta, QStringLiteral("STATUS")) == u"1")
        return komunikat(QStringLiteral("Karta o podanym numerze jest nieaktywna."));
    meStan->setValue(AppLog::vynStrToDouble(AppLog::vynValue(&karta, QStringLiteral("RD_LICZBA_PUNKTOW")), 0));
    ckNalicz->setEnabled(true);
    // Each passed check ticks the box anew, even if the user had cleared it for an earlier number.
    vyn::views::Zaznacz(ckNalicz, true);
    wlaczWybory(true);
    return 1;
}

bool TfrKljNumerDlg::numerMaFokus() const
{
    const QWidget *fokus = focusWidget();
    // The focus usually lies in the input widget inside edNumer, so comparing with edNumer alone
    // would miss it.
    return fokus && (fokus == edNumer || edNumer->isAncestorOf(fokus));
}

void TfrKljNumerDlg::Zatwierdz()
{
    // While the focus is in the number field the number may still be unchecked, so confirming does
    // nothing until the focus has moved on.
    if (numerMaFokus())
        return;
    TxfrDialog::Zatwierdz();
}
