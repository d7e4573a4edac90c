// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZszWartoscFF.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Regional.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <stdexcept>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// Adds up the estimated value of a product from materials, labour and fixed costs. BeforeShow
// takes the first amounts from Params, and the user can change only the fixed costs and the choice
// between labour by norms and labour by piecework. Each such change ends in Przelicz, which reads
// the fields again and writes the total. AfterCreate hides labour from users without the right to
// it, and Przelicz then leaves it out of the sum.
w::CalcEdit *kwota(const char *nazwa, bool edycja)
{
    auto *k = v::Kalkulator(QLatin1String(nazwa), "cxerFrKwota");
    k->setReadOnly(!edycja);
    if (!edycja)
        k->setFocusPolicy(Qt::NoFocus);
    return k;
}

QToolButton *przelacznik(const char *nazwa, const QString &tekst)
{
    auto *b = new QToolButton;
    b->setObjectName(QLatin1String(nazwa));
    b->setText(tekst);
    b->setCheckable(true);
    return b;
}

// A row of the form: its caption, the value, the "PLN" label and the toggle beside it, if any; one
// control, so that the captions of all rows line up.
void wiersz(w::LayoutGroup *grupa, const char *nazwa, const QString &etykieta, w::CalcEdit *pole,
            QToolButton *przycisk = nullptr)
{
    // The toggle is wrapped around the already wrapped value and label, so the layout receives a
    // single widget for the row.
    auto *pln = new QLabel(QStringLiteral("PLN"));
    pln->setObjectName(QStringLiteral("la") + QLatin1String(nazwa));
    QWidget *wiersz = v::ZPrzyciskiem(pole, pln);
    if (przycisk)
        wiersz = v::ZPrzyciskiem(wiersz, przycisk);
    v::Pozycja(grupa, QLatin1String(nazwa), etykieta, wiersz);
}

// The value of the field as it stands, its text while being typed included.
double liczba(const w::CalcEdit *pole)
{
    // Typed text goes before the posted value, which can lag behind: with 100 posted and 1005
    // typed, the result is 1005. Text that is no number counts as 0.
    if (const auto *linia = qobject_cast<const QLineEdit *>(pole->inputWidget()); linia && linia->isModified())
        return AppLog::vynStrToDouble(linia->text(), 0);
    return AppLog::vynStrToDouble(pole->value().toString(), 0);
}

// "# ##0.00": blanks between thousands, two decimals, halves away from zero on the decimal value.
QString kwotaTekstem(double wartosc)
{
    // The pattern puts in the regional thousands separator, which is then swapped for a blank.
    // With a point as the decimal sign, 1234.5 becomes "1 234.50".
    const vyn::rtl::RegionalSettings &ustawienia = vyn::rtl::regionalSettings();
    return vyn::rtl::FormatFloat(QStringLiteral("#,##0.00"), wartosc, ustawienia)
        .replace(ustawienia.thousandSeparator, u' ');
}

}   // namespace

TfrZszWartoscFF::TfrZszWartoscFF(QWidget *owner, TMapa *params) : TxfrFreeForm(owner, params)
{
    setObjectName(QStringLiteral("frZszWartoscFF"));
    stxTytul->setText(QStringLiteral(" · SZACOWANIE WARTOŚCI PRODUKTU · "));
    stxTytul->adjustSize();
    auto *info = new QLabel;
    info->setObjectName(QStringLiteral("laInfo"));
    lcxInfo = v::Pozycja(lcgMain, QStringLiteral("Info"), QString(), info);
    lcxInfo->setCaptionVisible(false);
    lcxInfo->hide();
    meSur = kwota("meSur", false);
    meNor = kwota("meNor", false);
    meAko = kwota("meAko", false);
    meKoszty_Stale = kwota("meKoszty_Stale", true);
    meRazem = kwota("meRazem", false);
    sbNormy = przelacznik("sbNormy", QStringLiteral("wg norm"));
    sbAkordy = przelacznik("sbAkordy", QStringLiteral("wg akordów"));
    wiersz(lcgMain, "Sur", QStringLiteral("Wartość surowców"), meSur);
    wiersz(lcgMain, "Nor", QStringLiteral("Robocizna wg norm"), meNor, sbNormy);
    wiersz(lcgMain, "Ako", QStringLiteral("Robocizna wg akordów"), meAko, sbAkordy);
    wiersz(lcgMain, "Koszty_Stale", QStringLiteral("Koszty stałe"), meKoszty_Stale);
    wiersz(lcgMain, "Razem", QStringLiteral("RAZEM"), meRazem);
    lcgMain->setAlignsCaptions(true);   // the amounts stand in one column
    // Labour by norms is the starting choice. The toggles are joined to their handlers through
    // clicked, which setChecked does not emit, so the code can switch them without setting off a
    // handler.
    sbNormy->setChecked(true);
    connect(sbNormy, &QToolButton::clicked, this, &TfrZszWartoscFF::sbNormyClick);
    connect(sbAkordy, &QToolButton::clicked, this, &TfrZszWartoscFF::sbAkordyClick);
    connect(meKoszty_Stale, &w::EditorWidget::valueChanged, this, &TfrZszWartoscFF::meKoszty_StaleChange);
    // Every typed character counts, not only the posted value.
    if (auto *linia = qobject_cast<QLineEdit *>(meKoszty_Stale->inputWidget()))
        connect(linia, &QLineEdit::textEdited, this, &TfrZszWartoscFF::Przelicz);
}

TfrZszWartoscFF::~TfrZszWartoscFF() = default;

void TfrZszWartoscFF::AfterCreate()
{
    TxfrFreeForm::AfterCreate();
    const bool robocizna = LogCommon::Uprawnienie(QStringLiteral("UPR_PRC_EPR"), QStringLiteral("UPRAWNIENIA_MODULY"));
    for (const char *pozycja : {"lciNor", "lciAko"})
        w::LayoutGroup::setItemVisible(this, QLatin1String(pozycja), robocizna);
    // The fields are hidden themselves, besides their layout items, because Przelicz asks meAko
    // whether labour counts.
    meNor->setVisible(robocizna);
    meAko->setVisible(robocizna);
}

void TfrZszWartoscFF::BeforeShow()
{
    // The note about the quantity is prepared only when the caller passes a recipe key; without
    // one the amounts are shown alone.
    if (const int rcp = AppLog::vynIntValue(Params, QStringLiteral("FK_RCP"), 0); rcp > 0) {
        const std::map<QString, QString> receptura =
            v::RekordKlucza(AppIF ? AppIF->Tables.Val(IDX("MI_RCP")) : nullptr, QString::number(rcp));
        const QString tekst = AppLog::vynValue(&receptura, QStringLiteral("ILOSC_PRODUKTU"));
        bool liczbowa = false;
        const double ilosc = QString(tekst).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&liczbowa);
        // A recipe that is not found or has no readable quantity stops the form with an exception,
        // since the user could not tell what amount the estimate refers to.
        if (receptura.empty() || !liczbowa)
            throw std::runtime_error("the recipe's quantity cannot be read");
        // A recipe for exactly one unit needs no note. One for 100 kg shows that the estimate is
        // for 100 kg of the product.
        if (ilosc != 1) {
            const QString produkt = AppLog::vynValue(&receptura, QStringLiteral("FK_PRD"));
            const std::map<QString, QString> wiersz = produkt.isEmpty()
                ? std::map<QString, QString>()
                : v::RekordKlucza(AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr, produkt);
            const QString jm = AppLog::vynValue(&wiersz, QStringLiteral("RD_JM_SYMBOL"));
            if (auto *info = findChild<QLabel *>(QStringLiteral("laInfo")))
                info->setText(QStringLiteral(" Szacunki dla ") + tekst + QStringLiteral(" ") + jm
                              + QStringLiteral(" produktu."));
            lcxInfo->show();
        }
    }
    meSur->setValue(AppLog::vynValue(Params, QStringLiteral("WARTOSC_SUROWCOW")));
    meNor->setValue(AppLog::vynValue(Params, QStringLiteral("ROBOCIZNA_NORMA")));
    meAko->setValue(AppLog::vynValue(Params, QStringLiteral("ROBOCIZNA_AKORD")));
    // Fixed costs start at zero on each showing, and the total is worked out only after all four
    // amounts are in place.
    meKoszty_Stale->setValue(0.0);
    Przelicz();
    TxfrFreeForm::BeforeShow();
}

void TfrZszWartoscFF::Przelicz()
{
    double razem = liczba(meSur) + liczba(meKoszty_Stale);
    // isHidden tells whether the field itself was hidden, so it also works before the window is on
    // screen, when BeforeShow first calls this. The norms toggle alone picks the labour amount:
    // materials 120, fixed costs 30 and norms 45 give 195.
    if (!meAko->isHidden())
        razem += sbNormy->isChecked() ? liczba(meNor) : liczba(meAko);
    meRazem->setValue(kwotaTekstem(razem));
}

void TfrZszWartoscFF::sbNormyClick()
{
    // Switching one toggle on releases the other, so both are never on together. Switching it off
    // leaves the other as it is.
    if (sbNormy->isChecked())
        sbAkordy->setChecked(false);
    Przelicz();
}

void TfrZszWartoscFF::sbAkordyClick()
{
    if (sbAkordy->isChecked())
        sbNormy->setChecked(false);
    Przelicz();
}

// Covers values posted by the editor, such as those set from code; typing is handled by the line
// edit's own connection.
void TfrZszWartoscFF::meKoszty_StaleChange()
{
    Przelicz();
}
