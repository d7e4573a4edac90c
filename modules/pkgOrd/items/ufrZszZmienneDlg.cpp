// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZszZmienneDlg.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynView.h"
#include "vynKmn.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// The number n runs from 1 to 10 and names the same variable everywhere: ZM3 in the configuration,
// ZM3_WARTOSC in the value map, lcgW3 in the layout. Only the member arrays count from 0, so their
// index is n - 1.
QString kluczWartosci(int n)
{
    return QStringLiteral("ZM%1_WARTOSC").arg(n);
}

QString grupaZmiennej(int n)
{
    return QStringLiteral("lcgW%1").arg(n);
}

// The distinct non-empty interval symbols of the variable in the recipe's usage matrices.
QStringList przedzialy(const QString &nazwa, const QString &receptura)
{
    QStringList wynik;
    TvynView *dane = AppIF ? AppIF->Views.Val(IDX("MI_MDN")) : nullptr;
    // Without the view the list stays empty, and the caller then offers the variable as a plain
    // number instead of a choice.
    if (!dane)
        return wynik;
    const TvynRecord warunek{{QStringLiteral("ZMIENNA"), nazwa}, {QStringLiteral("FK_RCP"), receptura}};
    TvynRecordSet wiersze;
    dane->SelectRecordSet(&wiersze, dane->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
    for (const TvynRecord &wiersz : wiersze) {
        const QString symbol = AppLog::vynValue(&wiersz, QStringLiteral("MPZ_PRZEDZIAL"));
        // A symbol can stand in many rows of the matrix. It is kept where it first appears, so
        // rows with A, B, A and an empty symbol give A, B, and the first one becomes the default
        // choice.
        if (!symbol.isEmpty() && !wynik.contains(symbol))
            wynik << symbol;
    }
    return wynik;
}

}   // namespace

TfrZszZmienneDlg::TfrZszZmienneDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZszZmienneDlg"));
    stxTytul->setText(QStringLiteral(" · Określ wartości zmiennych · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    // Both editors are built for each of the ten variables before it is known which the recipe
    // uses. The groups start hidden; AfterCreate reveals the ones needed, and
    // UstawDlaZmiennejKontrolke leaves one of the two editors visible in each. The names given
    // here must stay in step with those AfterCreate searches for, such as lciW1 and lcicbZM1.
    for (int n = 1; n <= kZmiennych; ++n) {
        auto *grupa = new w::LayoutGroup(grupaZmiennej(n), w::LayoutGroup::Horizontal);
        auto *liczba = v::Kalkulator(QStringLiteral("edZM%1").arg(n), "cxerIlosc");
        auto lista = std::make_shared<w::EditItem>(QStringLiteral("cbZM%1").arg(n), w::EditKind::ComboBox);
        lista->changeProperties([](w::EditProperties &p) { p.fixedList = true; });
        auto *wybor = w::createEditorAs<w::ComboBoxEdit>(std::move(lista));
        wybor->setObjectName(QStringLiteral("cbZM%1").arg(n));
        v::Pozycja(grupa, QStringLiteral("W%1").arg(n), QString(), liczba);
        v::Pozycja(grupa, QStringLiteral("cbZM%1").arg(n), QString(), wybor);
        lcMainGroupControls->addItem(grupa);
        w::LayoutGroup::setItemVisible(this, grupaZmiennej(n), false);
        m_liczby[size_t(n - 1)] = liczba;
        m_listy[size_t(n - 1)] = wybor;
    }
    resize(420, 200);
}

TfrZszZmienneDlg::~TfrZszZmienneDlg() = default;

void TfrZszZmienneDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // Only the number fields are bound to the value keys. The lists would need the same keys, so
    // their values are written by hand in WczytajWartosci.
    for (int n = 1; n <= kZmiennych; ++n)
        m[kluczWartosci(n)] = {new TvynDbControl2(m_liczby[size_t(n - 1)], QString(), 0), QStringLiteral("opis..."), 9,
                               true};
    RejestrujKontrolki(&m);
}

QStringList TfrZszZmienneDlg::nazwyZmiennych() const
{
    // A run of line ends counts as one separator and blank lines vanish, so "A\r\n\r\nB\n" gives A
    // and B. Names are not trimmed, so a space around one stops it from matching the configured
    // name.
    return AppLog::vynValue(Params, QStringLiteral("ZMIENNE"))
        .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}

QString TfrZszZmienneDlg::CaptionZmiennej(int n)
{
    const QString nazwa = AppLog::Konfiguracja(QStringLiteral("ZM%1").arg(n));
    const QString opis = AppLog::Konfiguracja(QStringLiteral("ZM%1_OPIS").arg(n));
    return nazwa + (opis.isEmpty() ? QString() : QStringLiteral(" (") + opis + u')') + QStringLiteral(" = ");
}

void TfrZszZmienneDlg::AfterCreate()
{
    // A variable is shown only when its number has a configured name and the recipe lists that
    // name in exactly the same case. SprawdzPoprawnosc repeats this test, and the two must agree,
    // or a variable could be demanded that the user never saw.
    m_nazwy = nazwyZmiennych();
    for (int n = 1; n <= kZmiennych; ++n) {
        const QString nazwa = AppLog::Konfiguracja(QStringLiteral("ZM%1").arg(n));
        if (nazwa.isEmpty() || !m_nazwy.contains(nazwa, Qt::CaseSensitive))
            continue;
        UstawDlaZmiennejKontrolke(n, nazwa, m_listy[size_t(n - 1)],
                                  findChild<w::LayoutItem *>(QStringLiteral("lcicbZM%1").arg(n)),
                                  findChild<w::LayoutItem *>(QStringLiteral("lciW%1").arg(n)));
    }
    TxfrDialog::AfterCreate();
}

void TfrZszZmienneDlg::UstawDlaZmiennejKontrolke(int n, const QString &nazwa, w::ComboBoxEdit *lista,
                                                 w::LayoutItem *pozycjaListy, w::LayoutItem *pozycjaLiczby)
{
    const QStringList symbole =
        przedzialy(nazwa, AppLog::vynValue(Params, QStringLiteral("RCP_ID"), QStringLiteral("0")));
    w::LayoutGroup::setItemVisible(this, grupaZmiennej(n), true);
    // One interval symbol is enough to make the variable a choice; with none it is a number. The
    // caption goes to the visible position, since the other one is hidden together with its label.
    const bool zakres = !symbole.isEmpty();
    if (pozycjaListy)
        w::LayoutGroup::setItemVisible(this, pozycjaListy->objectName(), zakres);
    if (pozycjaLiczby)
        w::LayoutGroup::setItemVisible(this, pozycjaLiczby->objectName(), !zakres);
    w::LayoutItem *podpisana = zakres ? pozycjaListy : pozycjaLiczby;
    if (podpisana) {
        podpisana->setCaption(CaptionZmiennej(n));
        podpisana->setCaptionVisible(true);
    }
    if (!zakres || !lista)
        return;
    // The symbols are this dialog's own list (the combo's item is not shared).
    if (auto *pole = qobject_cast<QComboBox *>(lista->inputWidget())) {
        pole->clear();
        for (const QString &s : symbole)
            pole->addItem(s, s);
    }
    const QString podana = AppLog::vynValue(Wartosci, kluczWartosci(n));
    // A value handed in earlier is kept if it is still among the symbols, otherwise the first
    // symbol is taken. With symbols A and B, a passed "B" stays and "C" becomes A. The list is not
    // empty here, because the method has already returned for a variable without intervals.
    lista->setValue(symbole.contains(podana) ? podana : symbole.front());
    // From here on the presence of n in this map marks the variable as a choice: WczytajWartosci
    // reads its list and SprawdzPoprawnosc skips the number test.
    m_zakresy[n] = lista;
}

void TfrZszZmienneDlg::WczytajWartosci(TMapa *wartosci)
{
    // The base call comes first because the hidden number field is bound to the same key. Writing
    // the chosen symbol afterwards makes it the value that stays.
    TxfrDialog::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    for (const auto &[n, lista] : m_zakresy)
        (*wartosci)[kluczWartosci(n)] = lista->value().toString();
}

int TfrZszZmienneDlg::SprawdzPoprawnosc()
{
    m_nazwy = nazwyZmiennych();
    int wynik = 1;
    // The loop does not stop at the first fault, so the user gets a message for each bad variable,
    // and a single one is enough for the result 0.
    for (int n = 1; n <= kZmiennych; ++n) {
        const QString nazwa = AppLog::Konfiguracja(QStringLiteral("ZM%1").arg(n));
        if (nazwa.isEmpty() || !m_nazwy.contains(nazwa, Qt::CaseSensitive))
            continue;
        const QString wartosc = AppLog::vynValue(Wartosci, kluczWartosci(n));
        QString blad;
        // An interval symbol need only be non-empty. For a number, unreadable text counts as 0 and
        // fails with it: "abc", "0" and "-1" are refused, "0,5" or "0.5" passes if the converter
        // reads it.
        if (wartosc.isEmpty())
            blad = QStringLiteral("Zmienna ") + nazwa + QStringLiteral(" nie może być pusta!");
        else if (!m_zakresy.count(n) && !(AppLog::vynStrToDouble(wartosc, 0) > 0))
            blad =
                QStringLiteral("Zmienna ") + nazwa + QStringLiteral(" może przyjmować liczby tylko większe od zera!");
        if (blad.isEmpty())
            continue;
        if (AppIF)
            AppIF->Kom(blad, vynKmn::kmnInformacja);
        wynik = 0;
    }
    // Values of hidden groups are emptied even when the check has failed. This removes what the
    // map held for variables that this recipe does not use.
    if (Wartosci)
        for (int n = 1; n <= kZmiennych; ++n)
            if (!w::LayoutGroup::isItemVisible(this, grupaZmiennej(n)))
                (*Wartosci)[kluczWartosci(n)] = QString();
    return wynik;
}
