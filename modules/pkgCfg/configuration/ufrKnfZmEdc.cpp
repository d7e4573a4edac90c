// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKnfZmEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uKnfReguly.h"
#include "uvynFormularz.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;

namespace {

// The number is stored as a dynamic property and read back in btMacierzZM1Click. A button without
// it would read as row 0, which ZwrocNazweZmiennej answers with an empty string.
const char *const kWiersz = "WIERSZ";   // the row number of a "Macierz" button

// Gives the key under which a control is registered and later looked up, so both uses must go
// through here. For example, kolumna(3, true) is "ZM3_OPIS".
QString kolumna(int n, bool opis)
{
    return QStringLiteral("ZM") + QString::number(n) + (opis ? QStringLiteral("_OPIS") : QString());
}

}   // namespace

TfrKnfZmEdc::TfrKnfZmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKnfZmEdc"));
    auto *grupa = new QGroupBox(QStringLiteral("Zmienne"));
    grupa->setObjectName(QStringLiteral("grZmienne"));
    auto *siatka = new QGridLayout(grupa);
    siatka->addWidget(new QLabel(QStringLiteral("  Zmienna   ")), 0, 0);
    siatka->addWidget(new QLabel(QStringLiteral("  Opis   ")), 0, 1);
    // Arrays count from 0, while columns, object names and grid rows count from 1. Grid row 0 is
    // taken by the headings, so edZmienna[0] is "edZM1" in grid row 1.
    for (int i = 0; i < iLICZBA_ZMIENNYCH; ++i) {
        const int n = i + 1;
        edZmienna[i] = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edZM") + QString::number(n), w::EditKind::Text);
        edZmienna[i]->setFixedWidth(60);
        edOpis[i] = vyn::views::Edytor<w::TextEdit>(
            QStringLiteral("edZM") + QString::number(n) + QStringLiteral("_OPIS"), w::EditKind::Text);
        edOpis[i]->setFixedWidth(298);
        btMacierz[i] = new QPushButton(QStringLiteral("Macierz"), grupa);
        btMacierz[i]->setObjectName(QStringLiteral("btMacierzZM") + QString::number(n));
        btMacierz[i]->setProperty(kWiersz, n);
        // Nothing in this class shows the button again; code that wants it visible has to do so
        // through the public btMacierz array.
        btMacierz[i]->hide();
        // All ten buttons share one slot, which tells them apart by the row property set above.
        connect(btMacierz[i], &QPushButton::clicked, this, &TfrKnfZmEdc::btMacierzZM1Click);
        siatka->addWidget(edZmienna[i], n, 0);
        siatka->addWidget(edOpis[i], n, 1);
        siatka->addWidget(btMacierz[i], n, 2);
    }
    lcgMainControls->addItem(grupa, 1);
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA ZMIENNYCH · ") : QStringLiteral(" · NOWA ZMIENNA · "));
    stxTytul->adjustSize();
}

// The arrays hold plain pointers and delete nothing. The widgets became children of the group box
// when the grid took them, so Qt destroys them with it.
TfrKnfZmEdc::~TfrKnfZmEdc() = default;

void TfrKnfZmEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (int i = 0; i < iLICZBA_ZMIENNYCH; ++i) {
        const QString n = QString::number(i + 1);
        m[kolumna(i + 1, false)] = {new TvynDbControl2(edZmienna[i], QString(), 0), QStringLiteral("Zmienna ") + n,
                                    KnfReguly::DlugoscZmiennej, true};
        m[kolumna(i + 1, true)] = {new TvynDbControl2(edOpis[i], QString(), 0), QStringLiteral("Opis zmiennej ") + n,
                                   35, true};
    }
    RejestrujKontrolki(&m);
}

void TfrKnfZmEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    SetFormWeightAndHeight();
}

void TfrKnfZmEdc::WczytajWartosci(TMapa *wartosci)
{
    // The map is replaced as a whole by the controls' values, so the marker for the variable rules
    // has to be added after that assignment or it would be lost. With a null map or no Kontrolki
    // the caller's map stays untouched.
    if (!wartosci || !Kontrolki)
        return;
    *wartosci = Kontrolki->GetValuesFromControls(false);
    (*wartosci)[KnfReguly::TylkoZmienne] = QStringLiteral("1");
}

QString TfrKnfZmEdc::ZwrocNazweZmiennej(int wiersz) const
{
    // Rows count from 1, so 0 and 11 are both refused before a key such as "ZM11", which was never
    // registered, is asked for.
    if (wiersz < 1 || wiersz > iLICZBA_ZMIENNYCH || !Kontrolki)
        return QString();
    return Kontrolki->GetValueFromControl(kolumna(wiersz, false));
}

void TfrKnfZmEdc::btMacierzZM1Click()
{
    // sender() is set only while a signal is being delivered. A direct call of this slot gets a
    // null button and does nothing.
    auto *przycisk = qobject_cast<QPushButton *>(sender());
    if (!przycisk || !AppIF)
        return;
    TMapa p{{QStringLiteral("_@CANCEL_BUTTON_CAPTION"), QStringLiteral("Zamknij")},
            {QStringLiteral("ZMIENNA"), ZwrocNazweZmiennej(przycisk->property(kWiersz).toInt())}};
    const int mdf = AppIF->IConst(QStringLiteral("MI_MDF"));
    AppIF->fmLista(mdf, false, mdf, mdf, &p, this);
}
