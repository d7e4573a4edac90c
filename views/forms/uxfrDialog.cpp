// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrDialog.h"

#include "DialogExec.h"
#include "EditorTypes.h"
#include "ImageList.h"
#include "uxfrEdytory.h"
#include "LayoutGroup.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynInterface.h"
#include "uxfmListaBazowa.h"

#include <QLabel>
#include <QPushButton>
#include <stdexcept>

namespace {

// Runs a dialog that is filled from one map of values and steered by a second map of parameters,
// and writes the confirmed input back to the first. Uruchom has a factory create the dialog, then
// calls Inicjalizuj to set up the controls and AfterCreate to fill them, apply the parameters and
// fix the size. Confirming goes through Zatwierdz, which reads the bound controls, checks them and
// closes only on success. The control bindings exist only after RejestrujKontrolki; without them
// the filling and reading steps do nothing.
const TxfrNazwyUkladu NazwyDialogu = {
    "lcMainGroupRoot",
    "lcMainGroupTitle",
    "lcMainItemTitle",
    "lcMainGroup",
    "lcMainGroupButtons",
    "lcMainItemButtons",
    "lcMainGroupHeader",
    "lcMainGroupHeaderImage",
    "lciImg",
    "lcMainItemHeaderImage",
    false,
    "lcMainGroupHeaderControls",
    "lcMainGroupControls",
};

// The parameter as an integer, the default when absent or empty; throws when it is no integer.
int liczba(const std::map<QString, QString> *params, const QString &klucz, int domyslna)
{
    const QString tekst = AppLog::vynValue(params, klucz);
    // Only an empty text gives the default; blanks alone go on to the conversion and throw, while
    // " 12 " gives 12. A number too large for an int throws as well.
    if (tekst.isEmpty())
        return domyslna;
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("'" + tekst.toStdString() + "' is not a valid integer value (" + klucz.toStdString()
                                    + ")");
    return n;
}

}   // namespace

TxfrDialog::TxfrDialog(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrOknoBazowe(NazwyDialogu, QSize(413, 444), owner),
      Wartosci(wartosci),
      Params(params)
{
    lcMainGroupHeaderControls = Grupa(NazwyDialogu.naglowekKontrolki);
    lcMainGroupControls = Grupa(NazwyDialogu.kontrolki);
    if (IF)
        setWindowTitle(IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString());
    ZapiszMape(QStringLiteral("->AddParams"), Params);
    ZapiszMape(QStringLiteral("->Values"), Wartosci);
}

TxfrDialog::~TxfrDialog()
{
    // The bindings go first, while the child controls still exist; the base class deletes those
    // afterwards.
    Kontrolki.reset();
}

void TxfrDialog::Inicjalizuj()
{
    PrzypiszKontrolki();
    img->setPixmap(im2->pixmap());
}

void TxfrDialog::PrzypiszKontrolki()
{}

void TxfrDialog::RejestrujKontrolki(TvynDbControlLinks2 *linki)
{
    if (linki)
        Kontrolki = std::make_unique<TvynDbControls2>(*linki, nullptr);
}

void TxfrDialog::WczytajWartosci(TMapa *wartosci)
{
    if (wartosci && Kontrolki)
        *wartosci = Kontrolki->GetValuesFromControls(false);
}

void TxfrDialog::WczytajWartosciNaWejsciowe(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The input values form the base and the read ones go over them: with A=1, B=2 given and B=3
    // read, the result is A=1, B=3. Wartosci itself is copied before anything is written.
    TMapa wynik = Wartosci ? *Wartosci : TMapa();
    TxfrDialog::WczytajWartosci(wartosci);
    for (const auto &[klucz, wartosc] : *wartosci)
        wynik[klucz] = wartosc;
    *wartosci = std::move(wynik);
}

int TxfrDialog::SprawdzPoprawnosc()
{
    // Any positive result lets Zatwierdz go on; zero or less keeps the dialog open.
    return 1;
}

int TxfrDialog::ZatwierdzAkcja()
{
    return 1;
}

void TxfrDialog::WypelnijKontrolki()
{
    if (!Kontrolki)
        return;
    // The defaults come first, so the given values overwrite them where both exist.
    Kontrolki->SetDefaultValues();
    if (Wartosci)
        Kontrolki->SetUserValues(Wartosci);
    Kontrolki->SetLengthAndEnable(false);
}

void TxfrDialog::AfterCreate()
{
    WypelnijKontrolki();
    UstawTytul(Params);
    UstawPomoc();
    if (AppLog::vynValue(Params, QStringLiteral("_@ALLOW_MAXIMIZE")) == QLatin1String("1")) {
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        setSizeGripEnabled(true);
    }
    // Picture indexes start at 0, so -1 stands for no picture asked for.
    const int obraz = liczba(Params, QStringLiteral("_@BITMAP"), -1);
    if (obraz >= 0)
        if (const vyn::widgets::ImageList *lista = TAppRepozytoria::ListaObrazow(QStringLiteral("il1")))
            im2->setPixmap(lista->pixmap(obraz));
    const QString drugi = AppLog::vynValue(Params, QStringLiteral("_@SECOND_BUTTON_CAPTION"));
    if (!drugi.isEmpty())
        btAnuluj->setText(drugi);
    DopiszKlase();
    const int lista = liczba(Params, QStringLiteral("_@IF_REFRESH"), 0);
    if (lista > 0 && AppIF)
        if (TxfmListaBazowa *otwarta = AppIF->OpenLists.Val(lista))
            otwarta->Refresh(0);
    PrzebudujUklad();
    SetFormWeightAndHeight();
    btPomoc->move(paTytul->width() - btPomoc->width(), 0);
}

void TxfrDialog::SetFormWeightAndHeight()
{
    const QSize tresc = RozmiarTresci();
    // The width only grows: 413 stays for content 300 wide and becomes 500 for content 500 wide.
    // The height is worked out anew from the content.
    resize(std::max(width(), tresc.width()), WysokoscDlaTresci(tresc.height()));
}

void TxfrDialog::ZmienWlasciwosciKontrolki(QObject *komponent)
{
    if (auto *edycja = qobject_cast<vyn::widgets::ButtonEdit *>(komponent))
        TvynDbControl2::SetUpButtonEdit(edycja);
}

void TxfrDialog::Zatwierdz()
{
    // Takes the focus from the field being edited, so that it finishes its input before the values
    // are read.
    btZatwierdz->setFocus();
    if (!PrzyjmijEdytory(this))
        return;
    if (Kontrolki) {
        // The values are read into a fresh map that replaces Wartosci whole, before the check, so
        // SprawdzPoprawnosc and ZatwierdzAkcja find the current input there.
        TMapa wartosci;
        WczytajWartosci(&wartosci);
        if (Wartosci)
            *Wartosci = wartosci;
    }
    Wynik = SprawdzPoprawnosc();
    // The action runs only after a positive check, and the dialog closes only when both are
    // positive.
    if (Wynik > 0 && ZatwierdzAkcja() > 0)
        Zamknij(QDialog::Accepted);
}

void TxfrDialog::btZatwierdzClick()
{
    Zatwierdz();
}

void TxfrDialog::btAnulujClick()
{
    reject();
}

void TxfrDialog::Anulowano()
{
    // Wynik can still be positive from a check that passed before ZatwierdzAkcja refused; a
    // cancelled dialog must not keep it.
    Wynik = 0;
}

int TxfrDialog::Uruchom(const Fabryka &utworz, TMapa *wartosci, TMapa *params)
{
    return BezWyjatkow(QStringLiteral("TxfrDialog"), [&] {
        TMapa pusta;
        TMapa *p = params ? params : &pusta;
        if (AppLog::vynValue(p, QStringLiteral("_@STAY_ON_TOP_FORM")) == QLatin1String("1")) {
            // This dialog outlives the call, so it works on its own copies of the maps; the
            // caller's values are not updated in this mode.
            auto kopie = std::make_unique<std::pair<TMapa, TMapa>>(wartosci ? *wartosci : TMapa(), *p);
            std::unique_ptr<TxfrDialog> dialog = utworz(wartosci ? &kopie->first : nullptr, &kopie->second);
            // The dialog now owns the pair; moving the owning pointer leaves the maps where they
            // are, so the addresses given to the factory stay valid.
            dialog->m_kopie = std::move(kopie);
            dialog->Inicjalizuj();
            dialog->AfterCreate();
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            // Released only after showing, so that an exception in an earlier step still deletes
            // the dialog.
            dialog.release();   // deletes itself when closed
            // The user has not answered yet, so -1 is returned in place of a result.
            return -1;
        }
        // The modal dialog works on the caller's own values, so confirmed input is there when the
        // call returns.
        std::unique_ptr<TxfrDialog> dialog = utworz(wartosci, p);
        dialog->Inicjalizuj();
        dialog->AfterCreate();
        vyn::rtl::execDialog(*dialog);
        return dialog->JakiWynik();
    });
}
